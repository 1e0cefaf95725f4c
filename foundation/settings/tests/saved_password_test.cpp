// Tests of the sealed saved password and its key file.
#include "foundation/settings/saved_password.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "foundation/settings/settings_store.h"
#include "settings_fixture.h"

namespace {

// A password in the old scrambled form, as earlier versions wrote it.
std::string LegacyForm(const std::string& plain) {
    std::string text;
    char pair[3];
    for (std::size_t i = 0; i < plain.size(); ++i) {
        std::snprintf(pair, sizeof pair, "%02X",
                      static_cast<unsigned char>(plain[i]) ^ LegacyPasswordMask(i, plain.size()));
        text += pair;
    }
    return text;
}

AppSettings WithPassword(const std::string& password, int32_t save) {
    AppSettings s;
    s.serverName = "DEMO";
    s.userLogin = "sa";
    s.password = password;
    s.savePassword = save;
    return s;
}

}  // namespace

TEST_F(SettingsTest, SavedPasswordIsSealedAndComesBack) {
    ASSERT_TRUE(SaveAppSettings(WithPassword("Tr0ub4dor&3", 1), true, {}));

    const std::string stored = Get("Connection Parameters", "UserPassword");
    EXPECT_EQ(stored.find("Tr0ub4dor"), std::string::npos);
    ASSERT_EQ(stored.rfind("SB1:", 0), 0u);
    const std::string hex = stored.substr(4);
    EXPECT_EQ(hex.size() % 2, 0u);
    EXPECT_GE(hex.size(), 2u * (24 + 16 + 11));
    EXPECT_EQ(hex.find_first_not_of("0123456789ABCDEF"), std::string::npos);
    EXPECT_EQ(Mode("gantry.key"), 0600u);
    EXPECT_EQ(Mode("gantry.ini"), 0600u);

    AppSettings loaded;
    LoadAppSettings(loaded);
    EXPECT_EQ(loaded.password, "Tr0ub4dor&3");
    EXPECT_EQ(loaded.savePassword, 1);
    EXPECT_EQ(prompt.Count(), 0u);

    // Every save seals afresh; the text changes, the password does not.
    ASSERT_TRUE(SaveAppSettings(loaded, true, {}));
    EXPECT_NE(Get("Connection Parameters", "UserPassword"), stored);
    AppSettings again;
    LoadAppSettings(again);
    EXPECT_EQ(again.password, "Tr0ub4dor&3");
}

TEST_F(SettingsTest, PasswordNotKeptWhenSavePasswordIsOff) {
    ASSERT_TRUE(SaveAppSettings(WithPassword("secret", 0), true, {}));
    EXPECT_EQ(Get("Connection Parameters", "UserPassword"), "");
    EXPECT_FALSE(Exists("gantry.key"));
    AppSettings loaded;
    LoadAppSettings(loaded);
    EXPECT_EQ(loaded.password, "");
}

TEST_F(SettingsTest, DamagedStoredPasswordIsRefusedWithItsMessage) {
    ASSERT_TRUE(SaveAppSettings(WithPassword("secret", 1), true, {}));
    const std::string sealed = Get("Connection Parameters", "UserPassword");
    std::string flipped = sealed;
    flipped[sealed.size() - 1] = sealed.back() == '0' ? '1' : '0';

    for (const std::string& damaged : {sealed.substr(1), flipped, std::string("12G4"), sealed + "00"}) {
        prompt.Clear();
        Set("Connection Parameters", "UserPassword", damaged);
        AppSettings loaded;
        LoadAppSettings(loaded);
        EXPECT_EQ(loaded.password, "") << damaged;
        ASSERT_EQ(prompt.Messages().size(), 1u) << damaged;
        EXPECT_EQ(prompt.Messages()[0], "Gantry|Invalid connection password found\nin Gantry profile !");
        EXPECT_EQ(loaded.serverName, "DEMO");  // loading goes on
    }
}

TEST_F(SettingsTest, SealedPasswordOpensOnlyWithThisUsersKey) {
    ASSERT_TRUE(SaveAppSettings(WithPassword("secret", 1), true, {}));
    std::filesystem::remove(PasswordKeyPath());
    AppSettings loaded;
    LoadAppSettings(loaded);
    EXPECT_EQ(loaded.password, "");
    EXPECT_EQ(prompt.Messages().size(), 1u);
    EXPECT_FALSE(Exists("gantry.key"));  // reading never makes a key
}

// A key that others could read is no secret: it is refused (the user is
// told), and the next save seals under a new key of mode 0600.
TEST_F(SettingsTest, KeyFileReadableByOthersIsRefusedAndReplaced) {
    ASSERT_TRUE(SaveAppSettings(WithPassword("secret", 1), true, {}));
    std::filesystem::permissions(PasswordKeyPath(), std::filesystem::perms(0644));
    AppSettings loaded;
    LoadAppSettings(loaded);
    EXPECT_EQ(loaded.password, "");
    ASSERT_EQ(prompt.Messages().size(), 1u);
    EXPECT_EQ(prompt.Messages()[0], std::string("Gantry|") + kExposedKeyText);
    EXPECT_FALSE(Exists("gantry.key"));
    loaded.password = "entered again";
    ASSERT_TRUE(SaveAppSettings(loaded, true, {}));
    EXPECT_EQ(Mode("gantry.key"), 0600u);
    AppSettings again;
    LoadAppSettings(again);
    EXPECT_EQ(again.password, "entered again");
    EXPECT_EQ(prompt.Messages().size(), 1u);

    // Found exposed when sealing: replaced, and the user told.
    std::filesystem::permissions(PasswordKeyPath(), std::filesystem::perms(0640));
    prompt.Clear();
    EXPECT_EQ(OpenStoredPassword(EncodeSavedPassword("fresh", 1)).plain, "fresh");
    EXPECT_EQ(Mode("gantry.key"), 0600u);
    ASSERT_EQ(prompt.Messages().size(), 1u);
    EXPECT_EQ(prompt.Messages()[0], std::string("Gantry|") + kExposedKeyResealedText);
}

// With the key file missing at start the sealed text cannot be opened; the
// next save keeps it as it stands (the key may come back) instead of erasing it.
TEST_F(SettingsTest, MissingKeyDoesNotEraseTheSealedPassword) {
    ASSERT_TRUE(SaveAppSettings(WithPassword("secret", 1), true, {}));
    const std::string sealed = Get("Connection Parameters", "UserPassword");
    const std::string key = Contents("gantry.key");
    std::filesystem::remove(PasswordKeyPath());
    AppSettings loaded;
    LoadAppSettings(loaded);
    EXPECT_EQ(loaded.password, "");
    EXPECT_EQ(prompt.Messages().size(), 1u);  // told once
    ASSERT_TRUE(SaveAppSettings(loaded, true, {}));
    EXPECT_EQ(Get("Connection Parameters", "UserPassword"), sealed);
    EXPECT_FALSE(Exists("gantry.key"));
    EXPECT_EQ(prompt.Messages().size(), 1u);
    Put("gantry.key", key);
    std::filesystem::permissions(PasswordKeyPath(), std::filesystem::perms(0600));
    AppSettings back;
    LoadAppSettings(back);
    EXPECT_EQ(back.password, "secret");
}

// A sealed text cut anywhere, or a text of neither form, is refused: it is
// never read as the old form and turned into a wrong password.
TEST_F(SettingsTest, CutOrForeignTextsAreNeverAPassword) {
    const std::string sealed = EncodeSavedPassword("secret", 1);
    ASSERT_FALSE(sealed.empty());
    for (std::size_t n = 1; n < sealed.size(); ++n)
        EXPECT_EQ(OpenStoredPassword(sealed.substr(0, n)).form, StoredPasswordForm::Invalid) << n;
    const std::string longLegacy = LegacyForm(std::string(41, 'a'));
    for (const std::string& text : {longLegacy, std::string("SB1:"), std::string("SB1:00"), std::string("00"),
                                    std::string("zz"), std::string("SB2:") + sealed.substr(4)}) {
        EXPECT_EQ(OpenStoredPassword(text).form, StoredPasswordForm::Invalid) << text;
    }
    EXPECT_EQ(OpenStoredPassword(LegacyForm(std::string(40, 'a'))).form, StoredPasswordForm::Legacy);
    // A sealed text of an earlier build, without the prefix, still opens.
    EXPECT_EQ(OpenStoredPassword(sealed.substr(4)).plain, "secret");
}

// A pipe, a device or a folder in place of the key or the profile file is
// refused at once, never waited on or read without end.
TEST_F(SettingsTest, SpecialFilesInPlaceOfKeyOrProfileAreRefused) {
    ASSERT_TRUE(SaveAppSettings(WithPassword("secret", 1), true, {}));
    const std::string sealed = Get("Connection Parameters", "UserPassword");
    struct Case {
        const char* name;
        const char* file;
        std::function<bool(const std::string&)> plant;
    };
    const Case cases[] = {
        {"key as a pipe", "gantry.key", [](const std::string& p) { return mkfifo(p.c_str(), 0600) == 0; }},
        {"key as a link to a device", "gantry.key",
         [](const std::string& p) { return symlink("/dev/zero", p.c_str()) == 0; }},
        {"profile as a pipe", "gantry.ini",
         [](const std::string& p) { return mkfifo(p.c_str(), 0600) == 0; }},
        {"profile as a link to a device", "gantry.ini",
         [](const std::string& p) { return symlink("/dev/zero", p.c_str()) == 0; }},
    };
    const std::string key = Contents("gantry.key");
    const std::string profile = Contents("gantry.ini");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(folder + "gantry.key");
        std::filesystem::remove(folder + "gantry.ini");
        Put("gantry.key", key);
        std::filesystem::permissions(PasswordKeyPath(), std::filesystem::perms(0600));
        Put("gantry.ini", profile);
        std::filesystem::remove(folder + c.file);
        ASSERT_TRUE(c.plant(folder + c.file));
        prompt.Clear();
        AppSettings loaded;
        LoadAppSettings(loaded);
        EXPECT_EQ(loaded.password, "");
        if (std::string(c.file) == "gantry.key") {
            EXPECT_EQ(loaded.serverName, "DEMO");
            EXPECT_EQ(prompt.Messages().size(), 1u);
        } else {
            EXPECT_EQ(loaded.serverName, AppSettings().serverName);  // nothing read from it
            EXPECT_EQ(Get("Connection Parameters", "UserPassword"), "<missing>");
        }
    }
    std::filesystem::remove(folder + "gantry.ini");
}

// A profile larger than any the program writes is not read.
TEST_F(SettingsTest, OversizedProfileIsNotRead) {
    Put("gantry.ini", "[Connection Parameters]\r\nServerName=BIG\r\n" + std::string(5u << 20, ';'));
    EXPECT_EQ(Get("Connection Parameters", "ServerName"), "<missing>");
    EXPECT_EQ(WritePrivateProfileStringA("Connection Parameters", "UserLogin", "sa", "gantry.ini"), 0);
}

TEST_F(SettingsTest, OldScrambledFormIsReadAndNeverWritten) {
    Set("Connection Parameters", "UserPassword", LegacyForm("old-pass"));
    Set("Connection Parameters", "SavePassword", "1");
    AppSettings loaded;
    LoadAppSettings(loaded);
    EXPECT_EQ(loaded.password, "old-pass");
    EXPECT_EQ(OpenStoredPassword(LegacyForm("old-pass")).form, StoredPasswordForm::Legacy);
    EXPECT_EQ(prompt.Count(), 0u);

    ASSERT_TRUE(SaveAppSettings(loaded, false, {}));
    const std::string rewritten = Get("Connection Parameters", "UserPassword");
    EXPECT_NE(rewritten, LegacyForm("old-pass"));
    EXPECT_EQ(OpenStoredPassword(rewritten).form, StoredPasswordForm::Sealed);
    EXPECT_EQ(OpenStoredPassword(rewritten).plain, "old-pass");
}

TEST_F(SettingsTest, PasswordConversionInBothDirections) {
    EXPECT_EQ(EncodeSavedPassword("", 1), "");
    EXPECT_EQ(EncodeSavedPassword("", 0), "");
    const std::string stored = EncodeSavedPassword("p@ss word", 1);
    EXPECT_EQ(EncodeSavedPassword(stored, 0), "p@ss word");
    EXPECT_EQ(EncodeSavedPassword(LegacyForm("abc"), 0), "abc");
    // A legacy text that decodes to a NUL byte is damaged.
    std::string withNul = LegacyForm("ab");
    char pair[3];
    std::snprintf(pair, sizeof pair, "%02X", LegacyPasswordMask(0, 2));
    withNul.replace(0, 2, pair);
    EXPECT_EQ(EncodeSavedPassword(withNul, 0), "");
    EXPECT_EQ(prompt.Messages().size(), 1u);
}

TEST_F(SettingsTest, UnusableKeyFileKeepsThePasswordOutOfTheProfile) {
    std::filesystem::create_directories(folder);
    std::filesystem::create_directory(PasswordKeyPath());  // a folder where the key should be
    ASSERT_TRUE(SaveAppSettings(WithPassword("secret", 1), true, {}));
    EXPECT_EQ(Get("Connection Parameters", "UserPassword"), "");
    ASSERT_EQ(prompt.Messages().size(), 1u);
    EXPECT_EQ(prompt.Messages()[0], std::string("Gantry|") + kUnprotectedPasswordText);
}
