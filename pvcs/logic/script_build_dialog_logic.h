// The logic of the SQL Script Building dialog (a script from the workfiles
// of one folder, without a server) and of the Target Database dialog (the
// database the data files of an archive build are imported into).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "pvcs/revision_list.h"

class CServerConnection;

inline constexpr const char* kWorkfileMaskItems[8] = {"*.*",   "*.pro", "*.trg", "*.rul",
                                                      "*.def", "*.udt", "*.tab", "*.vw"};
inline constexpr const char* kWorkfileFilter =
    "All Files (*.*)|*.*|Procedure Files (*.PRO)|*.pro|Trigger Files (*.TRG)|*.trg|Rule Files "
    "(*.RUL)|*.rul|Default "
    "Files (*.DEF)|*.def|UDT Files (*.UDT)|*.udt|Table Files (*.TAB)|*.tab|View Files (*.VW)|*.vw||";
inline constexpr const char* kDatabaseUnusableText =
    "The selected database is unusable.\n\nPlease check your selection and ensure you have\nproper access "
    "rights "
    "on the database.";

class ScriptBuildHost {
public:
    virtual ~ScriptBuildHost() = default;
    // The workfile list (reporting an empty one); false when empty.
    virtual bool BuildWorkfileList(const std::string& directory, const std::string& mask,
                                   CRevisionList& list) = 0;
    virtual void BuildFromWorkfiles(CRevisionList& list, const std::string& directory,
                                    const std::string& script) = 0;
};

struct ScriptBuildFields {
    std::string workfileDirectory;
    std::string workfileMask = "*.*";
    std::string outputScript;
};

class CScriptBuildDialogLogic {
public:
    // An empty `workfileDirectory` is the current directory.
    CScriptBuildDialogLogic(const std::string& workfileDirectory, ScriptBuildHost& host);

    ScriptBuildFields fields;

    void BrowseWorkfileDirectory();
    void BrowseWorkfileMask();
    void BrowseOutputScript();
    // "Start Build Process!": true when the dialog closes with OK.
    bool OnStart();

private:
    ScriptBuildHost& host_;
};

// The databases a target may be chosen from, and the switch to one.
class TargetDatabaseSource {
public:
    virtual ~TargetDatabaseSource() = default;
    virtual std::vector<std::string> DatabaseNames() = 0;
    virtual std::string CurrentDatabase() const = 0;
    // True when the current database is, or could be switched to, `name`.
    virtual bool UseDatabase(const std::string& name) = 0;
};

// The source of a live server connection.
class ConnectionDatabaseSource : public TargetDatabaseSource {
public:
    explicit ConnectionDatabaseSource(CServerConnection& connection) : connection_(connection) {}
    std::vector<std::string> DatabaseNames() override;
    std::string CurrentDatabase() const override;
    bool UseDatabase(const std::string& name) override;

private:
    CServerConnection& connection_;
};

class CPvcsTargetDatabaseLogic {
public:
    explicit CPvcsTargetDatabaseLogic(TargetDatabaseSource& source);

    const std::vector<std::string>& Rows() const { return rows_; }
    // The first row that begins with the current database (case ignored), else 0.
    int32_t InitialRow() const { return initialRow_; }
    // OK on `row`: true when the connection took the database.
    bool OnOK(int32_t row);
    // The chosen database; the connection's current one until OK succeeds.
    const std::string& Database() const { return database_; }

private:
    TargetDatabaseSource& source_;
    std::vector<std::string> rows_;
    std::string database_;
    int32_t initialRow_ = -1;
};
