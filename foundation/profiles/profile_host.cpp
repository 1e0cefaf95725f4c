/*
 * Keeps the installed host in one global pointer; a swap returns the previous one for reinstating.
 */
#include "foundation/profiles/profile_host.h"

namespace {
ProfileHost* g_host = nullptr;
}  // namespace

ProfileHost* SetProfileHost(ProfileHost* host) {
    ProfileHost* previous = g_host;
    g_host = host;
    return previous;
}

ProfileHost* CurrentProfileHost() {
    return g_host;
}
