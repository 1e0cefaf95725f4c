// What the application frame uses of the PVCS integration: the session
// (toolkit, login, its own settings) and the revision attribute set.
//
// The PVCS integration (pvcs/) provides the real session and set through
// AppServices. Where it is not built in, PvcsSessionWithoutToolkit stands
// in: it reads and writes the session's settings like the real session and
// reports that the toolkit cannot be loaded, so the program takes the paths
// of a missing toolkit.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

inline constexpr const char* kSectionPvcs = "PVCS";
inline constexpr const char* kPvcsToolkitModule = "pvcstoolkit";
inline constexpr const char* kPvcsToolkitMissingText =
    "The PVCS Version Manager toolkit libraries (pvcstoolkit) could not be loaded.\n"
    "The PVCS commands are not available.";

class PvcsSessionApi {
public:
    virtual ~PvcsSessionApi() = default;
    virtual bool IsToolkitLoaded() const = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual std::string GetUserId() const = 0;
    virtual void ClearLogin() = 0;
    // Writes "CurProject", "WorkfileDir", "ForcePVCS" and "UserId".
    virtual void SaveSettings() = 0;
    // Logs in again; the logged-in flag.
    virtual bool Login() = 0;
    // The configuration dialog (binding the toolkit first when needed);
    // true when it was confirmed.
    virtual bool EditConfiguration() = 0;
    // The logged-in user holds the "SUPERUSER" right.
    virtual bool IsSuperUser() const = 0;
};

// "ForcePVCS" of section "PVCS" of the program's profile (default 0).
int32_t ReadForcePvcs();

class PvcsSessionWithoutToolkit : public PvcsSessionApi {
public:
    // Reads the session's settings and looks for the toolkit module; when
    // it is missing (always, so far) shows the stop-icon message once.
    explicit PvcsSessionWithoutToolkit(bool login);

    bool IsToolkitLoaded() const override { return false; }
    bool IsLoggedIn() const override { return false; }
    std::string GetUserId() const override { return userId_; }
    void ClearLogin() override {}
    void SaveSettings() override;
    bool Login() override;
    bool EditConfiguration() override { return false; }
    bool IsSuperUser() const override { return false; }

private:
    std::string curProject_;
    std::string workfileDir_;
    int32_t forcePvcs_ = 0;
    std::string userId_;
};

// The revision attribute set; the program keeps none unless the PVCS
// integration provides it.
class RevisionAttributeSetApi {
public:
    virtual ~RevisionAttributeSetApi() = default;
    virtual void Load() = 0;
    // The editing dialog on a copy (changes only with `superUser`); true
    // when it was saved.
    virtual bool Edit(bool superUser) = 0;
};
