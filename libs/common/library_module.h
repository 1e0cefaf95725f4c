// The start-up that every analysis library carries, and the one routine by
// which it files a failure with errorhub.
//
// A library defines a single LibraryModule at namespace scope in the source
// file named for its module key. Its construction, at library load, builds
// the module marker, registers the source path with errorhub and registers
// the library (string table and export table) with the module registry,
// which hands back the library's instance handle.
#pragma once

#include <cstddef>

#include "errorhub/errorhub.h"
#include "winapi/module.h"

namespace gantry {

class LibraryModule {
public:
    static constexpr int kMessageBufferSize = 512;

    // `moduleKey` is the source module's key ("TBL_SYMB"); `sourcePath` is
    // the path the error records carry, whose file part is the key and a
    // source-file extension. `libraryName` is the name the library is
    // registered under ("symboltable"). Tables are referenced, not copied.
    LibraryModule(const char* libraryName, const char* moduleKey, const char* sourcePath,
                  const winapi::StringEntry* strings, std::size_t stringCount,
                  const winapi::ExportEntry* exports, std::size_t exportCount);
    ~LibraryModule();

    LibraryModule(const LibraryModule&) = delete;
    LibraryModule& operator=(const LibraryModule&) = delete;

    // Files message `messageNo` of the string table as an error record with
    // the given source line and severity. A number without text files
    // "<Bad resource ID=%d>". When the record cannot be allocated, a null
    // record is handed over instead. Nothing is shown to the user.
    void FileError(int messageNo, int sourceLine, int severity);

    HINSTANCE Instance() const { return instance_; }
    const char* ModuleKey() const { return moduleKey_; }
    const char* SourcePath() const { return sourcePath_; }
    int RegistrationResult() const { return registration_; }
    int CurrentMessage() const { return currentMessage_; }
    const char* MessageBuffer() const { return buffer_; }

private:
    const char* moduleKey_;
    const char* sourcePath_;
    CMarkerDescription marker_;
    int registration_;
    HINSTANCE instance_ = nullptr;
    int currentMessage_ = 0;
    char buffer_[kMessageBufferSize] = {};
};

}  // namespace gantry
