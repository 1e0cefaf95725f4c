/*
 * Ties a library's registration to the lifetime of one object and turns message numbers into error
 * records. The constructor registers the source path first and then the module, whose handle
 * FileError needs to load its texts; the destructor gives up only the module.
 */
#include "common/library_module.h"

#include <cstdio>

namespace gantry {

LibraryModule::LibraryModule(const char* libraryName, const char* moduleKey, const char* sourcePath,
                             const winapi::StringEntry* strings, std::size_t stringCount,
                             const winapi::ExportEntry* exports, std::size_t exportCount)
    : moduleKey_(moduleKey),
      sourcePath_(sourcePath),
      marker_(0, sourcePath, "<static>", 0),
      registration_(FaultlogDLL_RegisterTowardsDll(sourcePath)) {
    instance_ = winapi::RegisterModule(libraryName, strings, stringCount, exports, exportCount);
}

LibraryModule::~LibraryModule() {
    if (instance_ != nullptr) winapi::UnregisterModule(instance_);
}

void LibraryModule::FileError(int messageNo, int sourceLine, int severity) {
    currentMessage_ = messageNo;
    // The sign is tested before the cast, which would turn -5 into a large unsigned number.
    // LoadStringA returns 0 for a number without text, and both cases then share the fallback.
    if (messageNo < 0 ||
        LoadStringA(instance_, static_cast<unsigned int>(messageNo), buffer_, sizeof buffer_) == 0)
        std::snprintf(buffer_, sizeof buffer_, "<Bad resource ID=%d>", messageNo);
    // The record's own operator new returns null on failure; the handler is
    // then given the null record.
    CErrorDescription* record =
        new CErrorDescription(sourceLine, sourcePath_, "<unknown>", messageNo, buffer_, severity);
    FaultlogDLL_AddError(record);
}

}  // namespace gantry
