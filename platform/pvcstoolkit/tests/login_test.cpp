// Tests of the toolkit's login, configuration flags, superusers and enrolment.
#include <pwd.h>
#include <unistd.h>

#include "toolkit_fixture.h"

namespace {

using LoginTest = ToolkitTest;

std::string HostUser() {
    passwd* entry = getpwuid(geteuid());
    return entry != nullptr ? entry->pw_name : "";
}

TEST_F(LoginTest, PasswordsAreCheckedAgainstTheUserFile) {
    struct Case {
        const char* user;
        const char* password;
        int32_t code;
    } cases[] = {
        {"alice", kAlicePassword, 0},
        {"alice", "wrong", kPvcsErrBadPassword},
        {"alice", "", kPvcsErrBadPassword},
        {"mallory", kAlicePassword, kPvcsErrUnknownUser},
        {"al.ice", kAlicePassword, kPvcsErrBadUserId},
        {"", "", kPvcsErrBadUserId},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PvcsLogin(c.user, c.password, 0), c.code) << c.user << "/" << c.password;
    EXPECT_EQ(Read(root + "/users").find(kAlicePassword), std::string::npos);
}

TEST_F(LoginTest, ConfigurationFlagsLayAProjectOverTheMaster) {
    Write(root + "/master.cfg", "VCSDIR = /m\nLOGIN = VLOGIN\nSUPERUSER = boss\n");
    Write(root + "/partial.cfg", "VCSDIR = /p1;/p2\n");
    ASSERT_EQ(PvcsQueryConfiguration((root + "/master.cfg").c_str(), &config, sizeof config, 2), 0);
    EXPECT_STREQ(config.archiveDirectories, "/m");
    ASSERT_EQ(PvcsQueryConfiguration((root + "/partial.cfg").c_str(), &config, sizeof config, 9), 0);
    EXPECT_STREQ(config.archiveDirectories, "/p1;/p2");
    EXPECT_STREQ(config.loginSources, "VLOGIN");
    EXPECT_STREQ(config.superUsers, "boss");
    ASSERT_EQ(PvcsQueryConfiguration((root + "/partial.cfg").c_str(), &config, sizeof config, 8), 0);
    EXPECT_STREQ(config.loginSources, "");
    EXPECT_EQ(PvcsQueryConfiguration((root + "/none.cfg").c_str(), &config, sizeof config, 8),
              kPvcsErrNoFile);
}

TEST_F(LoginTest, TheHostUserLogsInOnlyWhereHostIsALoginSource) {
    char user[64], source[16];
    int32_t loggedIn = 0;
    ASSERT_EQ(PvcsGetUserInfo(user, sizeof user, source, sizeof source, &loggedIn), 0);
    EXPECT_EQ(std::string(user), HostUser());
    EXPECT_EQ(loggedIn, 1);

    Write(root + "/vlogin.cfg", "VCSDIR = " + archives + "\nLOGIN = VLOGIN\nUSERFILE = users\n");
    ASSERT_EQ(PvcsQueryConfiguration((root + "/vlogin.cfg").c_str(), &config, sizeof config, 8), 0);
    EXPECT_EQ(PvcsGetUserInfo(user, sizeof user, source, sizeof source, &loggedIn), kPvcsErrUnknownUser);
    EXPECT_EQ(loggedIn, 0);
    // The change of login rules logged the host user out: nothing changes now.
    Write(work + "/w.sql", "w\n");
    EXPECT_EQ(PvcsCreateArchive(archives.c_str(), (work + "/w.sql").c_str(), "", 0, 0, kPvcsCreateKeep),
              kPvcsErrNotLoggedIn);
}

TEST_F(LoginTest, SuperusersComeFromTheConfiguration) {
    int32_t granted = -1;
    ASSERT_EQ(PvcsQueryUserAccess("alice", "SUPERUSER", &granted, 0), 0);
    EXPECT_EQ(granted, 1);
    ASSERT_EQ(PvcsQueryUserAccess("bob", "SUPERUSER", &granted, 0), 0);
    EXPECT_EQ(granted, 0);
    ASSERT_EQ(PvcsQueryUserAccess("alice", "OTHER", &granted, 0), 0);
    EXPECT_EQ(granted, 0);
}

TEST_F(LoginTest, EnrollingChangesAPasswordAndRefusesBadIds) {
    std::string reason;
    ASSERT_TRUE(pvcstk::SetPassword(root + "/users", "alice", "new one", reason));
    EXPECT_EQ(PvcsLogin("alice", kAlicePassword, 0), kPvcsErrBadPassword);
    EXPECT_EQ(PvcsLogin("alice", "new one", 0), 0);
    EXPECT_FALSE(pvcstk::SetPassword(root + "/users", "a:b", "x", reason));
    EXPECT_FALSE(pvcstk::SetPassword(root + "/users", "1234", "x", reason));
}

}  // namespace
