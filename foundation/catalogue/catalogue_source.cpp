/*
 * Byte-equal names match without asking the source, which may be null.
 */
#include "foundation/catalogue/catalogue_source.h"

bool NamesEqual(const std::string& a, const std::string& b, const CatalogueSource* source) {
    return a == b || (source != nullptr && source->CompareNames(a.c_str(), b.c_str()) == 0);
}
