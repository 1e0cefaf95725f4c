/*
 * Puts the connection code into a controlled setting for one test: lines go to a recording window,
 * the application hooks read and write the fixture's own fields, and logins go to an embedded
 * server. The hooks capture the fixture, so its destructor puts the earlier ones back before its
 * fields die. A layer must exist before a login, and logins must close before the layer is
 * destroyed; Login and the ServerTest destructor keep that order.
 */
#include "connection_test.h"

#include <algorithm>

namespace conntest {

std::vector<std::string> RecordingWindow::Texts() const {
    std::vector<std::string> out;
    for (const Line& l : lines) out.push_back(l.text);
    return out;
}

int RecordingWindow::Count(const std::string& text) const {
    return static_cast<int>(
        std::count_if(lines.begin(), lines.end(), [&](const Line& l) { return l.text == text; }));
}

Environment::Environment() {
    gantry::SetMessagesWindow(&window);
    ConnectionAppHooks hooks;
    hooks.errorThreshold = [this] { return errorThreshold; };
    hooks.bulkCopyProgress = [this] { return bulkProgress; };
    hooks.setBulkCopyProgress = [this](CProgressDialog* p) { bulkProgress = p; };
    hooks.addRootConnection = [this](CServerConnection* c) { roots.push_back(c); };
    hooks.replaceRootConnection = [this](CServerConnection* old, CServerConnection* successor) {
        auto it = std::find(roots.begin(), roots.end(), old);
        // An unknown root is ignored; a null successor takes the old one off the list.
        if (it == roots.end()) return;
        if (successor != nullptr)
            *it = successor;
        else
            roots.erase(it);
    };
    previousHooks_ = SetConnectionAppHooks(hooks);
}

Environment::~Environment() {
    SetConnectionAppHooks(previousHooks_);
    gantry::SetMessagesWindow(nullptr);
}

ServerTest::ServerTest(int32_t version)
    : server(std::make_unique<sqlbridge::embedded::Fixture>("TESTSRV", version)) {}

ServerTest::~ServerTest() {
    connections.clear();  // logins close before the layer stops
    layer.reset();
}

void ServerTest::StartLayer() {
    // A repeated call keeps the layer and just sets the timeout and host name again.
    if (!layer) layer = std::make_unique<CConnectivityLayer>();
    layer->loginTimeout = 30;
    layer->hostName = "WS01";
}

CServerConnection& ServerTest::Login() {
    StartLayer();
    connections.push_back(std::make_unique<CServerConnection>("TESTSRV", "sa", ""));
    // The vector holds pointers, so this reference stays valid when later logins make the vector
    // grow.
    CServerConnection& c = *connections.back();
    // A failed login fails the test, but the connection is still returned.
    EXPECT_EQ(c.Connect(), 1) << "login to TESTSRV failed";
    return c;
}

std::vector<std::string> ServerTest::Requests() const {
    return server->journal().ExactRequests();
}

std::vector<sqlbridge::embedded::JournalEntry> ServerTest::Entries() const {
    return server->journal().Entries();
}

std::string VersionName(int32_t version) {
    switch (version) {
        case 0x490:
            return "v490";
        case 0x600:
            return "v600";
        default:
            return "v1000";
    }
}

}  // namespace conntest
