/*
 * Turns a password into its stored text and back. Sealing loads the user's key, making one if it
 * is missing, encrypts under a fresh nonce and writes prefix and hexadecimal text. Opening decodes
 * the hexadecimal text, chooses the sealed or the old form by prefix and length, and reports the
 * outcome as a form. The upper functions turn that form into a message box and tell the caller
 * whether the text must be kept. The key file is the state both directions share; it is read anew
 * for each operation and its bytes are wiped afterwards.
 */
#include "foundation/settings/saved_password.h"

#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <vector>

#include "foundation/core/app_message.h"
#include "winapi/profile.h"
#include "winapi/prompt.h"

namespace {

using Key = std::array<unsigned char, crypto_secretbox_KEYBYTES>;

// Sealed texts carry a nonce, the authentication tag and at least one byte;
// anything shorter can only be the old form (which never held passwords of
// more than 40 characters: the servers allow 30).
constexpr std::size_t kSealedMinimum = crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + 1;

// sodium_init returns 0 on success, 1 when already initialised and -1 on failure, so 1 counts as
// ready too. The static makes the call happen once, and a failure is remembered.
bool SodiumReady() {
    static const bool ready = sodium_init() >= 0;
    return ready;
}

// Wipes the key when it goes out of scope.
struct KeyHolder {
    Key key{};
    // A plain memset on memory about to die may be optimised away; sodium_memzero is not. As a
    // destructor it covers every return path of the users.
    ~KeyHolder() { sodium_memzero(key.data(), key.size()); }
};

// read may deliver fewer bytes than asked, hence the loop. A result of 0 means the file ended
// early and counts as failure, so a short key is never accepted.
bool ReadAll(int fd, unsigned char* data, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = read(fd, data + done, size - done);
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool WriteAll(int fd, const unsigned char* data, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = write(fd, data + done, size - done);
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// The states lead to different actions: Missing allows a new key to be made, Exposed has the file
// deleted, Unusable leaves the file untouched and fails.
enum class KeyState { Ok, Missing, Exposed, Unusable };

// Reads the key file. Only a plain file of this user, of a key's size and
// closed to others, is a key; a pipe or device in its place is not waited on.
KeyState LoadKey(Key& key) {
    const std::string path = PasswordKeyPath();
    // O_NOFOLLOW makes a symbolic link fail to open, which gives Unusable and not Missing, so no
    // new key is attempted. O_NONBLOCK keeps the open of a pipe from waiting for a writer.
    const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT ? KeyState::Missing : KeyState::Unusable;
    struct stat st {};
    KeyState state = KeyState::Ok;
    // The checks use the open descriptor, so they concern the very file that is read even if the
    // path changes meanwhile. Kind, owner and size come before the mode, so that Exposed, which
    // leads to deletion, is reported only for this user's own file of key size.
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != geteuid() ||
        st.st_size != static_cast<off_t>(key.size())) {
        state = KeyState::Unusable;
    } else if ((st.st_mode & 077) != 0) {
        // Any permission bit for group or others leads here: 0640 & 077 leaves 040, while 0600
        // leaves 0.
        state = KeyState::Exposed;
    } else if (!ReadAll(fd, key.data(), key.size())) {
        state = KeyState::Unusable;
    }
    close(fd);
    return state;
}

// A key that others could read is no secret: it goes, and the next seal
// makes a new one.
void DropExposedKey() {
    // The result is not checked here. If the file stays, link() in CreateKey reports EEXIST, the
    // next LoadKey says Exposed again, and SealPassword returns false.
    unlink(PasswordKeyPath().c_str());
}

// Makes a new key file: written under a temporary name with mode 0600 and
// linked to its final name only when complete, so that a second process
// never reads half a key and an existing key is never replaced.
bool CreateKey() {
    if (!winapi::EnsureSettingsFolder()) return false;
    const std::string path = PasswordKeyPath();
    // The temporary file lies in the same folder because link() cannot cross file systems.
    // mkostemp replaces the X characters in place, so the string must be writable.
    std::string temp = path + ".XXXXXX";
    const int fd = mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) return false;
    KeyHolder fresh;
    randombytes_buf(fresh.key.data(), fresh.key.size());
    // The mode is set before any key byte is written, and fsync puts the bytes on disk before the
    // final name can appear.
    bool ok = fchmod(fd, 0600) == 0 && WriteAll(fd, fresh.key.data(), fresh.key.size()) && fsync(fd) == 0;
    // close stands first so that the descriptor is closed even when an earlier step failed.
    ok = close(fd) == 0 && ok;
    // link() fails when the key appeared meanwhile; that key is then used.
    if (ok && link(temp.c_str(), path.c_str()) != 0 && errno != EEXIST) ok = false;
    // Removes only the temporary name; after a successful link the file lives on under its final
    // one.
    unlink(temp.c_str());
    return ok;
}

std::string ToHex(const std::vector<unsigned char>& bytes) {
    std::string text;
    text.reserve(bytes.size() * 2);
    char pair[3];
    for (unsigned char b : bytes) {
        std::snprintf(pair, sizeof pair, "%02X", b);
        text += pair;
    }
    return text;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// An odd length or a foreign character fails, and bytes may then hold a partial result. "3F" gives
// 3 * 16 + 15 = 63.
bool FromHex(const std::string& text, std::vector<unsigned char>& bytes) {
    if (text.size() % 2 != 0) return false;
    bytes.clear();
    bytes.reserve(text.size() / 2);
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const int high = HexDigit(text[i]);
        const int low = HexDigit(text[i + 1]);
        if (high < 0 || low < 0) return false;
        bytes.push_back(static_cast<unsigned char>(high * 16 + low));
    }
    return true;
}

// The caller must pass at least kSealedMinimum bytes; with fewer, the length computed below would
// wrap around.
StoredPasswordForm OpenSealed(const std::vector<unsigned char>& bytes, std::string& plain) {
    KeyHolder holder;
    if (!SodiumReady()) return StoredPasswordForm::Invalid;
    switch (LoadKey(holder.key)) {
        case KeyState::Ok:
            break;
        case KeyState::Missing:
            return StoredPasswordForm::NoKey;
        case KeyState::Exposed:
            DropExposedKey();
            return StoredPasswordForm::ExposedKey;
        case KeyState::Unusable:
            return StoredPasswordForm::Invalid;
    }
    const std::size_t length = bytes.size() - crypto_secretbox_NONCEBYTES - crypto_secretbox_MACBYTES;
    std::vector<unsigned char> out(length);
    // The nonce is the first part of bytes, tag and ciphertext follow. The tag is verified as part
    // of opening, so a wrong key or a changed byte gives a nonzero result and no text.
    if (crypto_secretbox_open_easy(out.data(), bytes.data() + crypto_secretbox_NONCEBYTES,
                                   bytes.size() - crypto_secretbox_NONCEBYTES, bytes.data(),
                                   holder.key.data()) != 0) {
        return StoredPasswordForm::Invalid;
    }
    plain.assign(out.begin(), out.end());
    sodium_memzero(out.data(), out.size());
    // A text with a zero byte is refused, although plain is already filled; OpenStoredPassword
    // clears it for every form but Sealed.
    return plain.find('\0') == std::string::npos ? StoredPasswordForm::Sealed : StoredPasswordForm::Invalid;
}

// The old form held passwords of at most 40 printable characters.
constexpr std::size_t kLegacyMaximum = 40;

}  // namespace

std::string PasswordKeyPath() {
    return winapi::SettingsFolder() + "gantry.key";
}

// The mask depends only on position and length, and XOR undoes itself, so the same byte scrambles
// and restores. For index 0 and length 1 the sum is 11 + 60 = 71 (0x47), and 0xA5 ^ 0x47 is 0xE2.
uint8_t LegacyPasswordMask(std::size_t index, std::size_t length) {
    return static_cast<uint8_t>(0xA5 ^ ((index * 37 + length * 11 + 0x3C) & 0xFF));
}

bool SealPassword(const std::string& plain, std::string& stored, bool* keyReplaced) {
    stored.clear();
    if (keyReplaced != nullptr) *keyReplaced = false;
    if (!SodiumReady()) return false;
    KeyHolder holder;
    KeyState state = LoadKey(holder.key);
    if (state == KeyState::Exposed) {
        DropExposedKey();
        if (keyReplaced != nullptr) *keyReplaced = true;
        state = KeyState::Missing;
    }
    // The key is read back from the file and not taken from CreateKey, because another process may
    // have linked its own key first; both must then use that one.
    if (state == KeyState::Missing && CreateKey()) state = LoadKey(holder.key);
    if (state != KeyState::Ok) return false;
    std::vector<unsigned char> bytes(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + plain.size());
    // A nonce must not be used twice with one key, so each call draws a new one; sealing the same
    // password twice gives different texts.
    randombytes_buf(bytes.data(), crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(bytes.data() + crypto_secretbox_NONCEBYTES,
                          reinterpret_cast<const unsigned char*>(plain.data()), plain.size(), bytes.data(),
                          holder.key.data());
    // An 8 character password makes 24 + 16 + 8 = 48 bytes, thus 96 hexadecimal digits after the
    // prefix.
    stored = kSealedPrefix + ToHex(bytes);
    return true;
}

OpenedPassword OpenStoredPassword(const std::string& stored) {
    OpenedPassword result;
    if (stored.empty()) return result;
    result.form = StoredPasswordForm::Invalid;
    const std::string prefix = kSealedPrefix;
    const bool prefixed = stored.compare(0, prefix.size(), prefix) == 0;
    std::vector<unsigned char> bytes;
    if (!FromHex(prefixed ? stored.substr(prefix.size()) : stored, bytes)) return result;
    // The two forms cannot overlap without a prefix: the old one ends at 40 bytes and a sealed one
    // starts at 24 + 16 + 1 = 41.
    if (prefixed || bytes.size() >= kSealedMinimum) {
        // A prefixed text that is too short, such as the bare prefix, stops here; it is never
        // tried as the old form.
        if (bytes.size() < kSealedMinimum) return result;
        result.form = OpenSealed(bytes, result.plain);
        if (result.form != StoredPasswordForm::Sealed) result.plain.clear();
        return result;
    }
    if (bytes.size() > kLegacyMaximum) return result;
    std::string plain;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = static_cast<char>(bytes[i] ^ LegacyPasswordMask(i, bytes.size()));
        // One unprintable character rejects the whole text. Bytes above 0x7E fail whether char is
        // signed (negative, below 0x20) or unsigned.
        if (c < 0x20 || c > 0x7E) return result;
        plain += c;
    }
    result.form = StoredPasswordForm::Legacy;
    result.plain = plain;
    return result;
}

std::string LoadSavedPassword(const std::string& stored, bool& keep) {
    keep = false;
    OpenedPassword opened = OpenStoredPassword(stored);
    switch (opened.form) {
        case StoredPasswordForm::Invalid:
        case StoredPasswordForm::NoKey:
            // Only a missing key asks for the text to be kept, as the key file may return. After
            // ExposedKey the key was dropped, so keeping the text would serve nothing.
            keep = opened.form == StoredPasswordForm::NoKey;
            AppMessageBox(kInvalidPasswordText, MB_OK | MB_ICONEXCLAMATION);
            return {};
        case StoredPasswordForm::ExposedKey:
            AppMessageBox(kExposedKeyText, MB_OK | MB_ICONEXCLAMATION);
            return {};
        default:
            return opened.plain;
    }
}

std::string EncodeSavedPassword(const std::string& text, int direction) {
    if (text.empty()) return {};
    if (direction != 0) {
        std::string stored;
        bool replaced = false;
        if (!SealPassword(text, stored, &replaced)) {
            AppMessageBox(kUnprotectedPasswordText, MB_OK | MB_ICONEXCLAMATION);
            return {};
        }
        if (replaced) AppMessageBox(kExposedKeyResealedText, MB_OK | MB_ICONEXCLAMATION);
        return stored;
    }
    // The keep answer is dropped here; a caller that has to preserve the stored text calls
    // LoadSavedPassword itself.
    bool keep = false;
    return LoadSavedPassword(text, keep);
}
