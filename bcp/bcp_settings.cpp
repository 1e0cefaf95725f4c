/*
 * Holds the process-wide BCP settings, read by reference and replaced whole on change.
 */
#include "bcp/bcp_settings.h"

namespace {

BcpSettings& Installed() {
    static BcpSettings settings;
    return settings;
}

}  // namespace

const BcpSettings& CurrentBcpSettings() {
    return Installed();
}

void SetBcpSettings(const BcpSettings& settings) {
    Installed() = settings;
}
