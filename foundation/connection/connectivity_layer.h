// The one object through which the program starts and stops the
// connectivity library, keeps the login time-out and client host name of
// every login, and installs the callbacks that turn server messages and
// errors into lines of the messages window.
#pragma once

#include <cstdint>
#include <string>

#include "sqlbridge/sqlbridge.h"

class CConnectivityLayer {
public:
    // Starts the library and logs which layer was found; when one was, also
    // its description, and installs the two callbacks. The new layer becomes
    // the current one (TheConnectivityLayer).
    CConnectivityLayer();
    // Exit, and the layer is no longer current.
    ~CConnectivityLayer();
    CConnectivityLayer(const CConnectivityLayer&) = delete;
    CConnectivityLayer& operator=(const CConnectivityLayer&) = delete;

    // Stops the library (once).
    void Exit();

    bool IsPresent() const { return present != 0; }
    int16_t GetLayerType() const { return layerType; }
    bool HasExited() const { return exited_; }

    // "FATAL ERROR:\n" + text with the stop icon, else "ERROR:\n" + text with
    // the exclamation icon.
    static void ErrorBox(const std::string& text, bool fatal);
    static void ErrorBoxId(uint32_t stringId, bool fatal);

    int32_t present = 0;
    int32_t loginTimeout = 0;  // seconds; the application sets it from "time_out"
    std::string hostName;      // the application sets it from "hostname"
    int16_t layerType = SQLB_LAYER_NONE;

private:
    bool exited_ = false;
};

// The layer the program created, or null when there is none.
CConnectivityLayer* TheConnectivityLayer();
// True when a layer exists and found a connectivity library.
bool ConnectivityPresent();

// The callbacks (installed by the layer; exposed for the tests).
int OnServerMessage(DBHANDLE handle, int32_t severity, int32_t number, const char* text);
int OnServerError(DBHANDLE handle, int32_t number, int32_t osNumber, int32_t severity, const char* text,
                  const char* osText);

extern const char* const kNonLoggedBcpHelp;  // the box shown for error 4806
