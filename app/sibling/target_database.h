// What the Target Database dialog does, without the toolkit: the
// connection's databases with the proposed one chosen, and OK accepting only
// a database the connection can use.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CServerConnection;

inline constexpr const char* kTargetDatabaseTitle = "Target Database";
inline constexpr const char* kTargetDatabasePrompt =
    "Please select a target database for the execution of the script selection.";
inline constexpr const char* kDatabaseUnusableText =
    "The selected database is unusable.\n\nPlease check your selection and ensure you have\nproper access rights "
    "on the database.";

class CTargetDatabaseLogic {
public:
    static constexpr int32_t kHelpContext = 203;

    CTargetDatabaseLogic(CServerConnection& connection, std::string proposed);

    // Fills the list; the index of the proposed database, else the
    // connection's current one, else 0 (-1 for an empty list).
    int32_t Load();
    const std::vector<std::string>& Databases() const { return databases_; }

    // OK on the entry `index`: true when the connection can use that
    // database (it is back in its own current database afterwards);
    // otherwise the box is shown and the dialog stays.
    bool Ok(int32_t index);
    const std::string& Chosen() const { return chosen_; }

private:
    CServerConnection& connection_;
    std::string proposed_;
    std::vector<std::string> databases_;
    std::string chosen_;
};
