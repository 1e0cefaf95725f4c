// Where an extraction writes its scripts: create statements, drop statements
// or both, into one file, one file per object kind, or one create and one drop
// file; with one file per kind, where the drop statements go.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "foundation/catalogue/object_kinds.h"

class CCheckedFile;

class CFileOptions {
public:
    // Output modes.
    static constexpr int32_t kSingleFile = 0;     // everything in the single output file
    static constexpr int32_t kMultipleFiles = 1;  // a create script per kind, drops by the drop option
    static constexpr int32_t kDropAndCreate =
        2;  // all creates in the create file, all drops in the drop file
    // Drop options of the multiple-files mode.
    static constexpr int32_t kSeparateDrops = 0;   // a drop script per kind
    static constexpr int32_t kDropsInCreate = 1;   // each kind's drops in its create script
    static constexpr int32_t kSingleDropFile = 2;  // all drops in the single drop file

    // Reader limit of every stored file name (it counts the NUL).
    static constexpr int32_t kNameLimit = 260;

    // The base directory is the working directory; every name is the
    // default one in it.
    CFileOptions();

    // Base directory := the working directory, with a trailing "/".
    void SetDefaultBaseDirectory();
    // Single output, create and drop file ("reverse.sql", "rcreate.sql",
    // "rdrop.sql" in the base directory), then SetDefaultKindNames.
    void SetDefaultNames();
    // Gives the base directory its trailing "/" and makes every per-kind
    // name (and the single drop file) the default one in it.
    void SetDefaultKindNames();

    // The file that receives the create (drop) statements of a kind under
    // the output mode and drop option; empty for a mode outside 0..2.
    std::string GetCreateFile(int32_t kind) const;
    std::string GetDropFile(int32_t kind) const;

    // The file-options section of a release profile: the create and drop
    // names of the twelve kinds (eleven below 0x3502: User Messages keeps
    // its names), the single drop file, drop option, create flag, drop flag
    // and output mode ("int"s), then the single output, create and drop
    // files and the base directory. Names are stored with "/"; a "\" read
    // becomes "/". Read takes everything or nothing: 0 when the file ends
    // inside the section or the output mode or drop option is outside 0..2.
    int Write(CCheckedFile& file) const;
    int Read(CCheckedFile& file, int version);

    // The first file name longer than the reader keeps (kNameLimit - 1
    // characters), as "the create script of Tables" and the like; empty
    // when every name fits.
    std::string FindLongName() const;

    // Default file stems of the kinds ("rules", "d_rules", ...).
    static const char* CreateStem(int32_t kind);
    static const char* DropStem(int32_t kind);

    std::array<std::string, kKindCount> createNames;
    std::array<std::string, kKindCount> dropNames;
    std::string singleDropFile;
    int32_t createFlag = 1;
    int32_t dropFlag = 0;
    int32_t outputMode = kSingleFile;
    int32_t dropOption = kSeparateDrops;
    std::string singleOutputFile;
    std::string createFile;
    std::string dropFile;
    std::string baseDirectory;
    // Set when the user types or browses the single output file; never stored.
    int32_t singleFileEdited = 0;
};
