/*
 * Manages families of connections, name comparison and the basic requests other queries are built
 * on. A family is one level deep: a root lists its children and each child points back to the
 * root, while the login handle and case map are plain copies held by several members. Whoever
 * releases either must therefore first look for other holders. Requests pass through Send, which
 * needs a login; the reading helpers then take the rows from the same handle.
 */
#include "foundation/connection/server_connection.h"

#include <algorithm>
#include <cstring>

#include "foundation/connection/connection_hooks.h"
#include "foundation/connection/connectivity_layer.h"
#include "foundation/connection/host_messages.h"
#include "foundation/connection/month_names.h"
#include "foundation/connection/sql_text.h"
#include "hugetext/ascii.h"

namespace {

// HMAP_NONE is a second "no map" value besides null; neither may be used for comparing or be
// freed.
bool IsMap(HMAP map) {
    return map != nullptr && map != HMAP_NONE;
}

constexpr std::size_t kNameBuffer = 256;

}  // namespace

CServerConnection::CServerConnection(const std::string& server, const std::string& user,
                                     const std::string& password)
    : user_(user), password_(password), server_(server) {
    if (const auto& add = CurrentConnectionAppHooks().addRootConnection) add(this);
}

// Only a reference to the new object is kept in the root's list, so the destructor has to take it
// out again.
CServerConnection::CServerConnection(CServerConnection& parent) {
    // A copy of a child belongs to the same family: its parent is the root.
    CServerConnection& root = parent.parent_ != nullptr ? *parent.parent_ : parent;
    CopyFrom(parent);
    parent_ = &root;
    root.children_.push_back(this);
}

// Copies the state but not parent_ or children_, which the caller sets. The handle and map are
// shared, not duplicated; later changes in one member, such as a new login, do not reach the
// others through this copy.
void CServerConnection::CopyFrom(const CServerConnection& other) {
    user_ = other.user_;
    password_ = other.password_;
    server_ = other.server_;
    database_ = other.database_;
    handle_ = other.handle_;
    version_ = other.version_;
    layerMatches_ = other.layerMatches_;
    repository_ = other.repository_;
    status_ = other.status_;
    monthNames_ = other.monthNames_;
    caseInsensitive_ = other.caseInsensitive_;
    caseMap_ = other.caseMap_;
}

// First takes this object out of the family, then releases what no remaining member holds. If a
// root with handle A has a child that also holds A, the child becomes the new root and A stays
// open; it closes when the last holder goes.
CServerConnection::~CServerConnection() {
    std::vector<CServerConnection*> rest;  // the family members that stay
    if (parent_ != nullptr) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
        rest.push_back(parent_);
        rest.insert(rest.end(), siblings.begin(), siblings.end());
        parent_ = nullptr;
    } else if (!children_.empty()) {
        // The first child becomes the root of the others.
        CServerConnection* heir = children_.front();
        // The heir must lose its parent before it takes over the list, since a root is recognised
        // by a null parent_.
        heir->parent_ = nullptr;
        heir->children_.assign(children_.begin() + 1, children_.end());
        for (CServerConnection* c : heir->children_) c->parent_ = heir;
        children_.clear();
        // Called once the heir is a complete root, so the application's list can exchange the old
        // root for it. A null heir means the family is gone.
        if (const auto& replace = CurrentConnectionAppHooks().replaceRootConnection) replace(this, heir);
        rest.push_back(heir);
        rest.insert(rest.end(), heir->children_.begin(), heir->children_.end());
    } else {
        if (const auto& replace = CurrentConnectionAppHooks().replaceRootConnection) replace(this, nullptr);
    }
    // The login and the map go with the last member that uses them.
    bool handleUsed = false, mapUsed = false;
    // Compares actual handles and maps instead of assuming they are shared: a member may have
    // logged in on its own after it was copied.
    for (const CServerConnection* c : rest) {
        handleUsed = handleUsed || (handle_ != nullptr && c->handle_ == handle_);
        mapUsed = mapUsed || (caseMap_ != nullptr && c->caseMap_ == caseMap_);
    }
    // The family links are already cut here, so Disconnect finds no sharer and really closes the
    // login.
    if (!handleUsed) CServerConnection::Disconnect();
    if (!mapUsed) FreeCaseMap();
}

// Looks at the root and all its children, leaving out this object. That covers the whole family
// because children have no children of their own.
bool CServerConnection::LoginSharedInFamily() const {
    if (handle_ == nullptr) return false;
    const CServerConnection& root = parent_ != nullptr ? *parent_ : *this;
    if (&root != this && root.handle_ == handle_) return true;
    for (const CServerConnection* c : root.children_)
        if (c != this && c->handle_ == handle_) return true;
    return false;
}

void CServerConnection::Disconnect() {
    if (handle_ == nullptr) return;
    // A member of a family that still uses the login leaves it open; a login
    // of its own (made after the children were copied) is closed.
    if (LoginSharedInFamily()) return;
    dbdisconnect(handle_);
    handle_ = nullptr;
    LogHostMessage("Host Message: <<< Connection close (" + user_ + "@" + server_ + ")", false);
    // The month names belong to the server of the closed login.
    monthNames_.clear();
}

bool CServerConnection::CancelQuery() {
    return handle_ != nullptr && dbcancelquery(handle_) == 1;
}

// Does not ask whether others use the map; the caller must have made sure of that, as the
// destructor does.
void CServerConnection::FreeCaseMap() {
    if (IsMap(caseMap_)) _hmapfree(caseMap_);
    caseMap_ = nullptr;
}

// A family-wide request from a child climbs to the root, which sets itself and then its children.
// The children are called with family false so that they do not climb back to the root and recurse
// without end.
int32_t CServerConnection::SetStatus(int32_t status, bool family) {
    if (family && parent_ != nullptr) return parent_->SetStatus(status, true);
    status_ = status;
    if (parent_ == nullptr)
        for (CServerConnection* c : children_) c->SetStatus(status, false);
    return status;
}

int CServerConnection::CompareNames(const char* a, const char* b) const {
    if (IsMap(caseMap_)) return _hmapstrcmp(caseMap_, a, b);
    // The largest size_t serves as the length limit, so the names are compared to their ends.
    if (caseInsensitive_) return _hstrnicmp(a, b, static_cast<std::size_t>(-1));
    return _hstrcmp(a, b);
}

int CServerConnection::CompareNamesN(const char* a, const char* b, std::size_t n) const {
    if (IsMap(caseMap_)) return _hmapstrncmp(caseMap_, a, b, n);
    if (caseInsensitive_) return _hstrnicmp(a, b, n);
    // strncmp must not be given null, so a null name is compared as an empty one.
    return std::strncmp(a != nullptr ? a : "", b != nullptr ? b : "", n);
}

// Follows the same order of choices as CompareNames: map, lower case, unchanged bytes. The two
// must be changed together, or names that compare equal would get different keys in a hashed
// index.
std::string CServerConnection::NameKey(const char* name) const {
    std::string key = name != nullptr ? name : "";
    if (IsMap(caseMap_)) {
        _hmapstrcpy(caseMap_, key.data(), key.c_str());
    } else if (caseInsensitive_) {
        for (char& c : key) c = static_cast<char>(hugetext::ToLower(static_cast<unsigned char>(c)));
    }
    return key;
}

const char* CServerConnection::FindCharInName(const char* text, int c) const {
    if (IsMap(caseMap_)) return _hmapstrchr(caseMap_, text, c);
    return _hstrchr(text, c);
}

const char* CServerConnection::FindTextInName(const char* text, const char* part) const {
    if (IsMap(caseMap_)) return _hmapstrstr(caseMap_, text, part);
    return _hstrstr(text, part);
}

int CServerConnection::GetMonthIndex(const std::string& name) const {
    return MonthIndexIn(monthNames_, name);
}

bool CServerConnection::Send(const std::string& sql) {
    return handle_ != nullptr && dbcallrequest(handle_, sql.c_str()) == 1;
}

// A statement that refused one of its names is reported and stopped here, before any text reaches
// the server.
bool CServerConnection::Send(const gantry::sql::Statement& statement) {
    if (handle_ == nullptr) return false;
    if (!statement.ok()) {
        LogHostMessage("Host Message: Request not sent: \"" + statement.refused() + "\" is not a valid name.",
                       true);
        return false;
    }
    return Send(statement.text());
}

bool CServerConnection::Run(const std::string& sql) {
    if (!Send(sql)) return false;
    // Ends the request so that unread results do not stay pending on the login.
    dbendrequest(handle_);
    return true;
}

// Reads to the last row, which leaves nothing pending, and returns the last value: rows 3 and 7
// give 7. Since 0 is also returned when no row came, callers need found to tell the cases apart.
int32_t CServerConnection::QueryNumber(const std::string& sql, bool& found) {
    found = false;
    int32_t value = 0, row = 0;
    if (!Send(sql)) return 0;
    while (dbscanf(handle_, nullptr, "%d", &row)) {
        value = row;
        found = true;
    }
    return value;
}

bool CServerConnection::GivesRow(const std::string& sql) {
    bool found = false;
    QueryNumber(sql, found);
    return found;
}

std::string CServerConnection::QueryDatabaseName() {
    std::string name;
    if (!Send("select db_name()")) return name;
    char buffer[kNameBuffer] = {};
    while (dbscanf(handle_, nullptr, "%s256", buffer)) name = buffer;
    return name;
}

// Asks the server for its current database first, so no switch is made when the names already
// match under the server's own comparison. database_ then takes the server's spelling, not the
// caller's.
int CServerConnection::UseDatabase(const char* name) {
    if (!ConnectivityPresent()) return 0;
    const std::string wanted = name != nullptr ? name : database_;
    const std::string current = QueryDatabaseName();
    if (CompareNames(current.c_str(), wanted.c_str()) == 0) {
        database_ = current;
        return 1;
    }
    // The name must be a valid identifier before it is passed to dbusedb; a refused name ends in
    // the same error box as a failed switch.
    if (handle_ != nullptr && gantry::sql::IsIdentifier(wanted) && dbusedb(handle_, wanted.c_str(), 0) != 0) {
        database_ = QueryDatabaseName();
        return 1;
    }
    CConnectivityLayer::ErrorBox("Unable to change the current database to:\n\"" + wanted + "\"", false);
    return 0;
}
