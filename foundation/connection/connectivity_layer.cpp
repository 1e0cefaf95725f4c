/*
 * Starts the connectivity library when a layer object is built and stops it once, on Exit or
 * destruction. A file-wide pointer names the layer built last, and ConnectivityPresent consults it
 * before a login is tried. When a library is found, the constructor also routes server messages to
 * the callbacks and installs the date text converter.
 */
#include "foundation/connection/connectivity_layer.h"

#include "foundation/connection/connection_strings.h"
#include "foundation/connection/db_date.h"
#include "foundation/connection/host_messages.h"
#include "foundation/core/app_message.h"
#include "foundation/core/date_text.h"
#include "winapi/prompt.h"

namespace {

CConnectivityLayer* g_layer = nullptr;

const char* LayerLine(int16_t type) {
    switch (type) {
        case SQLB_LAYER_MICROSOFT_DBLIB:
            return "Host Message: Db-Connectivity Layer: Microsoft Db-Library.";
        case SQLB_LAYER_SYBASE_DBLIB:
            return "Host Message: Db-Connectivity Layer: Sybase Db-Library.";
        case SQLB_LAYER_SYBASE_CTLIB:
            return "Host Message: Db-Connectivity Layer: Sybase CT-Library.";
        case SQLB_LAYER_ODBC:
            return "Host Message: Db-Connectivity Layer: ODBC.";
        default:
            return "Host Message: Db-Connectivity Layer: None Found!";
    }
}

}  // namespace

CConnectivityLayer::CConnectivityLayer() {
    g_layer = this;
    layerType = dbinitopenclient(0, 0);
    present = layerType != SQLB_LAYER_NONE ? 1 : 0;
    LogHostMessage(LayerLine(layerType), false);
    // Without a library the object still becomes the current layer, but ConnectivityPresent
    // answers false for it.
    if (!present) return;
    char description[256] = {};
    dbgetopenclienttype(description, nullptr, 0, 0);
    LogHostMessage(std::string("Host Message: ") + description, false);
    dbsetcallbackhandlers(OnServerMessage, OnServerError, 0, 0);
    SetDateTextConverter(ConvertDateTextWithLayer);
}

CConnectivityLayer::~CConnectivityLayer() {
    Exit();
    // Another layer may have become current since, and its pointer must survive this destructor.
    if (g_layer == this) g_layer = nullptr;
}

void CConnectivityLayer::Exit() {
    if (exited_) return;
    exited_ = true;
    // The converter calls into the library, so it is taken out before the library stops.
    if (present) SetDateTextConverter(nullptr);
    dbexitopenclient(-1);
}

void CConnectivityLayer::ErrorBox(const std::string& text, bool fatal) {
    AppMessageBox((fatal ? "FATAL ERROR:\n" : "ERROR:\n") + text, fatal ? MB_ICONSTOP : MB_ICONEXCLAMATION);
}

void CConnectivityLayer::ErrorBoxId(uint32_t stringId, bool fatal) {
    ErrorBox(ConnectionString(stringId), fatal);
}

CConnectivityLayer* TheConnectivityLayer() {
    return g_layer;
}

// False once Exit has run, even while the layer object still exists.
bool ConnectivityPresent() {
    return g_layer != nullptr && g_layer->IsPresent() && !g_layer->HasExited();
}
