// Families of connections: child copies, hand-over when the root goes, the
// login closed once by the last member, and the status of the family.
#include "connection_test.h"

namespace conntest {
namespace {

class Family : public ServerTest {
protected:
    int DisconnectEntries() const {
        int n = 0;
        for (const auto& e : Entries()) n += e.kind == "disconnect";
        return n;
    }
    const std::string closeLine = "Host Message: <<< Connection close (sa@TESTSRV)";
};

TEST_F(Family, ChildrenCopyTheRootAndShareItsLogin) {
    CServerConnection& root = Login();
    CServerConnection child(root);
    EXPECT_EQ(child.GetParent(), &root);
    EXPECT_EQ(child.GetHandle(), root.GetHandle());
    EXPECT_EQ(child.GetCaseMap(), root.GetCaseMap());
    EXPECT_EQ(child.GetVersion(), root.GetVersion());
    EXPECT_EQ(child.GetMonthNames(), root.GetMonthNames());
    EXPECT_EQ(child.GetStatus(), ConnectionStatus::kAvailable);
    EXPECT_TRUE(root.IsShared());
    EXPECT_TRUE(child.IsShared());
    EXPECT_EQ(root.GetChildCount(), 1);
    EXPECT_EQ(roots, std::vector<CServerConnection*>{&root});

    // A copy of a child joins the same family under the root.
    CServerConnection grandchild(child);
    EXPECT_EQ(grandchild.GetParent(), &root);
    EXPECT_EQ(root.GetChildCount(), 2);
}

TEST_F(Family, RootHandsOverToItsFirstChildAndTheLastMemberClosesOnce) {
    Login();
    auto first = std::make_unique<CServerConnection>(*connections[0]);
    auto second = std::make_unique<CServerConnection>(*connections[0]);
    connections.clear();  // the root goes

    EXPECT_EQ(first->GetParent(), nullptr);
    EXPECT_EQ(second->GetParent(), first.get());
    EXPECT_EQ(first->GetChildren(), std::vector<CServerConnection*>{second.get()});
    EXPECT_EQ(roots, std::vector<CServerConnection*>{first.get()});
    EXPECT_EQ(window.Count(closeLine), 0);
    EXPECT_EQ(DisconnectEntries(), 0);
    // The login still answers through both.
    EXPECT_EQ(first->QueryDatabaseName(), "master");
    EXPECT_EQ(second->QueryDatabaseName(), "master");

    second.reset();
    EXPECT_FALSE(first->IsShared());
    EXPECT_EQ(window.Count(closeLine), 0);
    first.reset();
    EXPECT_EQ(window.Count(closeLine), 1);
    EXPECT_EQ(DisconnectEntries(), 1);
    EXPECT_TRUE(roots.empty());
}

TEST_F(Family, DisconnectOnASharedMemberKeepsTheFamilyLogin) {
    CServerConnection& root = Login();
    CServerConnection child(root);
    child.Disconnect();
    root.Disconnect();
    EXPECT_EQ(window.Count(closeLine), 0);
    EXPECT_EQ(child.QueryDatabaseName(), "master");
}

TEST_F(Family, StatusGoesToTheWholeFamily) {
    CServerConnection& root = Login();
    CServerConnection a(root), b(root);
    EXPECT_EQ(a.SetStatus(ConnectionStatus::kBusy, true), ConnectionStatus::kBusy);
    for (CServerConnection* c : {&root, &a, &b}) EXPECT_EQ(c->GetStatus(), ConnectionStatus::kBusy);

    b.SetStatus(ConnectionStatus::kAvailable, false);  // only itself
    EXPECT_EQ(b.GetStatus(), ConnectionStatus::kAvailable);
    EXPECT_EQ(root.GetStatus(), ConnectionStatus::kBusy);

    root.SetStatus(ConnectionStatus::kAvailable, false);  // a root sets its children
    for (CServerConnection* c : {&root, &a, &b}) EXPECT_EQ(c->GetStatus(), ConnectionStatus::kAvailable);
}

TEST_F(Family, ALoginMadeAfterTheChildrenIsClosedWithTheRoot) {
    StartLayer();
    connections.push_back(std::make_unique<CServerConnection>("TESTSRV", "sa", ""));
    auto child = std::make_unique<CServerConnection>(*connections.back());
    EXPECT_EQ(connections.back()->Connect(), 1);
    EXPECT_EQ(child->GetHandle(), nullptr);  // later logins do not reach existing children
    connections.clear();                     // the root goes: its login has no other user
    EXPECT_EQ(window.Count(closeLine), 1);
    EXPECT_EQ(DisconnectEntries(), 1);
    EXPECT_EQ(roots, std::vector<CServerConnection*>{child.get()});
    child.reset();
    EXPECT_EQ(window.Count(closeLine), 1);
}

TEST_F(Family, ARefusedLoginOfARootWithChildrenClosesTheLoginItOpened) {
    // The child was copied before the login: the login is the root's alone.
    server->Repository("2.0");
    StartLayer();
    connections.push_back(std::make_unique<CServerConnection>("TESTSRV", "sa", ""));
    CServerConnection& root = *connections.back();
    CServerConnection child(root);
    EXPECT_EQ(root.Connect(), 0);
    EXPECT_EQ(root.GetHandle(), nullptr);
    EXPECT_EQ(root.GetStatus(), ConnectionStatus::kUnusable);
    EXPECT_EQ(window.Count(closeLine), 1);
    EXPECT_EQ(DisconnectEntries(), 1);

    // The root can log in again once the repository is right.
    server->Repository("1.0");
    EXPECT_EQ(root.Connect(), 1);
    EXPECT_NE(root.GetHandle(), nullptr);
    EXPECT_EQ(child.GetHandle(), nullptr);
}

}  // namespace
}  // namespace conntest
