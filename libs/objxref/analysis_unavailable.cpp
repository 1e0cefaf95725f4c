// Built while the analysis driver is not part of the build: every analysis
// is refused, so that loading still works and each object is reported.
#include "objxref/objxref_module.h"
#include "objxref/objxref_state.h"

namespace objxref {

bool AnalysisOpen() {
    return false;
}

Node* StartAnalysis(const char* /*text*/, int /*version*/, Verdicts& v) {
    v = Verdicts{};
    return nullptr;
}

void EndAnalysis() {}

}  // namespace objxref
