// One login to a database server (a "process" in the user interface), or a
// child copy that shares its root's login. A root and its children are a
// family: they share the login handle and the case map, and the last member
// to go closes the login and frees the map.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "foundation/catalogue/catalogue_source.h"
#include "foundation/core/connection_status.h"
#include "hugetext/hugetext.h"
#include "sqlbridge/sqlbridge.h"
#include "winapi/globalmem.h"

class CBcpColumn;
class CDbObjectInfo;
class CKindObjectList;
class CObjectSelection;
class CProgressDialog;
class TextListControl;

namespace gantry::sql {
class Statement;
}

class CServerConnection : public CatalogueSource, public ConnectionStatus {
public:
    static constexpr int32_t kVersion490 = 0x490;
    static constexpr int32_t kVersion600 = 0x600;
    static constexpr int32_t kVersion1000 = 0x1000;

    // A root, not logged in; it adds itself to the application's root list.
    CServerConnection(const std::string& server, const std::string& user, const std::string& password);
    // A child of `parent`: copies its state at this moment and shares its login.
    CServerConnection(CServerConnection& parent);
    CServerConnection& operator=(const CServerConnection&) = delete;
    ~CServerConnection() override;

    // The login and its checks; 1 on success, 0 on failure (told to the user).
    virtual int Connect();
    // Closes the login when one is held and no other member of the family
    // uses it.
    virtual void Disconnect();
    // Cancels the running request; true when the library did.
    virtual bool CancelQuery();

    // ConnectionStatus: with `family` the whole family gets the status.
    int32_t SetStatus(int32_t status, bool family) override;
    int32_t GetStatus() const override { return status_; }
    int32_t GetChildCount() const { return static_cast<int32_t>(children_.size()); }
    bool IsShared() const { return parent_ != nullptr || !children_.empty(); }
    CServerConnection* GetParent() const { return parent_; }
    const std::vector<CServerConnection*>& GetChildren() const { return children_; }

    // Makes `name` (the connection's own database when null) current.
    int UseDatabase(const char* name);
    // "select db_name()"; empty when nothing was read.
    std::string QueryDatabaseName();

    // Name comparisons the way the server compares: through the case map,
    // else ignoring case on a case-insensitive server, else byte for byte.
    int CompareNames(const char* a, const char* b) const override;
    int CompareNamesN(const char* a, const char* b, std::size_t n) const;
    // A text that is the same for two names exactly when CompareNames calls
    // them equal (each character replaced by its class's representative), for
    // looking names up in hashed indexes.
    std::string NameKey(const char* name) const;
    const char* FindCharInName(const char* text, int c) const;
    const char* FindTextInName(const char* text, const char* part) const;

    // 1-based month of a month name in the server's lists; 0 when unknown.
    int GetMonthIndex(const std::string& name) const;

    // --- catalogue queries ------------------------------------------------
    int FillDatabaseCombo(TextListControl& combo);
    int FillDatabaseList(TextListControl& list);
    int GetUserNames(std::vector<std::string>& names);
    int GetUserTables(std::vector<std::string>& tables);
    int LoadObjectList(int32_t kind, CKindObjectList& list, const std::string& dateFrom,
                       const std::string& dateTo, const std::string& owner,
                       const std::string& namePattern) override;
    bool HasRepository() const override { return repository_ != 0; }
    int LoadRepositoryVersions(int32_t kind, CKindObjectList& list, int32_t archiveOnly) override;

    // 1 when the database (the current one when empty) holds an object of the
    // type with that name and, when `owner` is given, that owner.
    int ObjectExists(const std::string& type, const std::string& database, const std::string& name,
                     const std::string& owner = "");
    std::time_t GetDatabaseCreationDate();
    std::time_t GetServerDate();
    // Rows of a table, -1 when nothing was read; `fast` reads the estimate of sysindexes.
    int32_t GetRowCount(const std::string& table, bool fast);
    int GetTableColumns(const std::string& table, std::vector<CBcpColumn>& columns);

    // The text of an object in a movable block (the caller frees `block`;
    // the text stays locked until then); null on failure.
    char* LoadObjectText(const CDbObjectInfo& object, int32_t kind, HGLOBAL& block, int32_t& length);
    // The checksum of the text of a block; 0x12345678 when it cannot be locked.
    static uint32_t TextChecksum(HGLOBAL block);

    // Loads the details of every object of the kind's list of the selection.
    int LoadKindDetails(CObjectSelection& selection, int32_t kind, bool namesOnly, CProgressDialog* progress);

    // --- state ------------------------------------------------------------
    const std::string& GetUser() const { return user_; }
    const std::string& GetPassword() const { return password_; }
    const std::string& GetServer() const { return server_; }
    const std::string& GetDatabase() const { return database_; }
    void SetUser(const std::string& user) { user_ = user; }
    void SetPassword(const std::string& password) { password_ = password; }
    void SetServer(const std::string& server) { server_ = server; }
    DBHANDLE GetHandle() const { return handle_; }
    int32_t GetVersion() const { return version_; }
    bool LayerMatchesServer() const { return layerMatches_ != 0; }
    bool IsCaseInsensitive() const { return caseInsensitive_ != 0; }
    HMAP GetCaseMap() const { return caseMap_; }
    const std::vector<std::string>& GetMonthNames() const { return monthNames_; }

protected:
    // Sends a request; false without a login or when the library refused it.
    bool Send(const std::string& sql);
    // The same for a statement built from outside names; a refused name is
    // reported and nothing is sent.
    bool Send(const gantry::sql::Statement& statement);
    // Sends and drops the results; true when the request was accepted.
    bool Run(const std::string& sql);
    // Sends a statement that gives one number ("%d"); `found` says whether a row came.
    int32_t QueryNumber(const std::string& sql, bool& found);
    // Sends and tells whether a row came.
    bool GivesRow(const std::string& sql);

private:
    void CopyFrom(const CServerConnection& other);
    // Another member of the family holds this connection's login handle.
    bool LoginSharedInFamily() const;
    bool CheckRepositoryLevel();
    void DetectVersion();
    void LoadMonthNames();
    void CheckCatalogueProcedures();
    void BuildCaseMap();
    std::string ReadCaseMapText(const std::string& sql);
    void FreeCaseMap();
    int FillDatabases(TextListControl& control);
    int LoadTextDetails(CDbObjectInfo& object, int32_t kind);
    void LoadBindings(CDbObjectInfo& object, int32_t kind);
    int LoadTableDetails(CObjectSelection& selection, CDbObjectInfo& table, bool namesOnly,
                         CProgressDialog* progress, bool& cancelled);
    int LoadIndexDetails(CDbObjectInfo& index);

    std::string user_;
    std::string password_;
    std::string server_;
    std::string database_;
    DBHANDLE handle_ = nullptr;
    int32_t version_ = 0;
    int32_t layerMatches_ = 1;
    int32_t repository_ = 0;
    std::vector<CServerConnection*> children_;
    CServerConnection* parent_ = nullptr;
    int32_t status_ = kUnusable;
    std::vector<std::string> monthNames_;
    int32_t caseInsensitive_ = 0;
    HMAP caseMap_ = nullptr;
};

// Fills the control with the server names the connectivity library knows;
// non-zero when there was at least one.
int FillServerCombo(TextListControl& combo);
