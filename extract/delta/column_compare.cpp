/*
 * Compares a stored table record with the live one and writes the outcome into both records,
 * changing their lists on the way. CompareColumns pairs the columns first, with placeholders in
 * the opposite list for added and dropped ones; it then clears move marks that come from a mere
 * shift, takes the added placeholders out again and works out the alterable marks. CompareSubItems
 * strikes equal entries from both lists, so that what is left is the difference.
 */
#include "extract/delta/column_compare.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "foundation/catalogue/catalogue_source.h"
#include "foundation/catalogue/db_object_info.h"

namespace {

using namespace column_change;

// Decides whether two differently named columns can count as a rename.
bool SameShape(const CBcpColumn& a, const CBcpColumn& b) {
    return a.typeName == b.typeName && a.nullable == b.nullable && a.identity == b.identity;
}

bool NameOccursFrom(const std::vector<CBcpColumn>& columns, std::size_t from, const std::string& name,
                    const CatalogueSource* source) {
    for (std::size_t k = from; k < columns.size(); ++k) {
        if (NamesEqual(columns[k].name, name, source)) return true;
    }
    return false;
}

void MarkAdded(CBcpColumn& column) {
    column.changeCode = kAdded;
    column.SetDefaultAssignment();
}

// A stored column shifts every later one: keep the move marks only on the
// direction that is in the minority, the columns that really moved.
void KeepRealMoves(std::vector<CBcpColumn>& live, std::vector<int>& livePositions,
                   std::vector<int>& storedPositions) {
    std::vector<int> taken;
    int later = 0;
    int earlier = 0;
    for (std::size_t k = 0; k < livePositions.size();) {
        const int a = livePositions[k];
        auto inStored = std::find(storedPositions.begin(), storedPositions.end(), a);
        // A position found in only one of the two lists is not counted, and its column keeps its
        // move mark.
        if (inStored == storedPositions.end()) {
            ++k;
            continue;
        }
        if (live[static_cast<std::size_t>(a - 1)].changeCode & kLater)
            ++later;
        else
            ++earlier;
        taken.push_back(a);
        storedPositions.erase(inStored);
        // The next element slides into place k, so k must not advance here.
        livePositions.erase(livePositions.begin() + static_cast<std::ptrdiff_t>(k));
    }
    // Stored A B C against live B C A marks A as later and B and C as earlier. One stands against
    // two, so B and C lose their marks and only A remains moved. On a tie the earlier marks are
    // cleared. Only live columns are changed; the stored ones keep their move bits.
    const uint16_t shifted = later > earlier ? kLater : kEarlier;
    for (int a : taken) {
        CBcpColumn& column = live[static_cast<std::size_t>(a - 1)];
        if (column.changeCode & shifted) column.changeCode &= static_cast<uint16_t>(~kMoveBits);
    }
}

}  // namespace

int CompareColumns(CDbObjectInfo& stored, CDbObjectInfo& live, const CatalogueSource* source) {
    std::vector<CBcpColumn>& old = stored.columns;
    std::vector<CBcpColumn>& now = live.columns;
    for (CBcpColumn& c : old) c.changeCode = CBcpColumn::kNotCompared;
    for (CBcpColumn& c : now) c.changeCode = CBcpColumn::kNotCompared;

    int differences = 0;
    std::vector<int> livePositions;
    std::vector<int> storedPositions;
    for (std::size_t j = 0; j < old.size(); ++j) {
        if (old[j].changeCode != CBcpColumn::kNotCompared) continue;  // a placeholder
        bool settled = false;
        for (std::size_t i = 0; i < now.size() && !settled; ++i) {
            if (now[i].changeCode != CBcpColumn::kNotCompared) continue;
            // Both references are taken anew on each pass, because the insert into `old` below may
            // move its elements.
            CBcpColumn& s = old[j];
            CBcpColumn& l = now[i];
            if (NamesEqual(s.name, l.name, source)) {
                // Both indexes count the placeholders inserted so far, which keeps the lists in
                // step. For stored A B and live X A B, X is put into the stored list first, so A
                // is found at index 1 in both and counts as unmoved.
                uint16_t code = i == j ? kSame : (j < i ? kLater : kEarlier);
                if (s.typeName != l.typeName) code |= kTypeDiffers;
                if (s.nullable != l.nullable || s.identity != l.identity) code |= kFlagsDiffer;
                s.changeCode = code;
                l.changeCode = code;
                l.assignment = static_cast<int16_t>(j + 1);
                if (code & kMoveBits) {
                    livePositions.push_back(static_cast<int>(i + 1));
                    storedPositions.push_back(static_cast<int>(j + 1));
                }
                if (code != kSame) differences = 1;
                settled = true;
                continue;
            }
            const bool storedNameLater = NameOccursFrom(now, i + 1, s.name, source);
            const bool liveNameLater = NameOccursFrom(old, j + 1, l.name, source);
            // This live column has a stored partner further on, so it is left for that one and the
            // next live column is tried.
            if (liveNameLater) continue;
            // A rename needs both names to be missing from the rest of the other list, and the
            // same shape. It gets no move bits even when the positions differ.
            if (!storedNameLater && SameShape(s, l)) {
                s.changeCode = kRenamed;
                l.changeCode = kRenamed;
                l.assignment = static_cast<int16_t>(j + 1);
                differences = 1;
                settled = true;
                continue;
            }
            // The live column is new: it stands in front of s in the stored
            // list while s is compared further.
            MarkAdded(l);
            old.insert(old.begin() + static_cast<std::ptrdiff_t>(j), l);
            ++j;
            differences = 1;
        }
        if (!settled) {
            CBcpColumn copy = old[j];
            old[j].changeCode = kDropped;
            copy.changeCode = kDropped;
            // The copy goes to the same index in the live list so that later pairs still line up;
            // the limit covers a live list that is shorter than j.
            now.insert(now.begin() + static_cast<std::ptrdiff_t>(std::min(j, now.size())), copy);
            differences = 1;
        }
    }

    KeepRealMoves(now, livePositions, storedPositions);

    for (std::size_t j = 0; j < old.size();) {
        if (old[j].changeCode != kAdded) {
            ++j;
            continue;
        }
        old.erase(old.begin() + static_cast<std::ptrdiff_t>(j));
        // Assignments were counted with the placeholder in the list. In the X A B example A holds
        // 2 and B holds 3, and once X is erased they become 1 and 2.
        for (CBcpColumn& l : now) {
            if (l.assignment > static_cast<int>(j)) --l.assignment;
        }
    }

    // Live columns that no stored column reached, such as B when stored A meets live A B.
    for (CBcpColumn& l : now) {
        if (l.changeCode == CBcpColumn::kNotCompared) {
            MarkAdded(l);
            differences = 1;
        }
    }
    // Starting from `differences` leaves identical tables at 0. The stored list holds no added
    // placeholders by now, so its size is the true column count: a nullable B at index 1 after a
    // single old column passes.
    int alterable = differences;
    for (std::size_t i = 0; i < now.size() && alterable; ++i) {
        const CBcpColumn& l = now[i];
        const bool appendedNullable = l.changeCode == kAdded && i >= old.size() && l.nullable != 0;
        if (l.changeCode != kSame && !appendedNullable) alterable = 0;
    }
    live.alterableMark = alterable;
    stored.alterableMark = alterable;
    return differences;
}

int CompareSubItems(CDbObjectInfo& stored, CDbObjectInfo& live, const CatalogueSource* source) {
    std::vector<CObjectSubItem>& old = stored.subItems;
    std::vector<CObjectSubItem>& now = live.subItems;
    int marked = 0;
    for (std::size_t k = 0; k < old.size();) {
        const CObjectSubItem& s = old[k];
        if (s.code == CObjectSubItem::kTrigger) {
            ++k;
            continue;
        }
        auto match = std::find_if(now.begin(), now.end(), [&](const CObjectSubItem& l) {
            return l.code != CObjectSubItem::kTrigger && s.MatchesKey(l, source);
        });
        // Each equal pair leaves both lists at once, so a live item can cancel only one stored
        // item.
        if (match != now.end() && match->text2 == s.text2) {
            now.erase(match);
            old.erase(old.begin() + static_cast<std::ptrdiff_t>(k));
            continue;
        }
        stored.subItemDiffMark = 1;
        if (match != now.end()) live.subItemDiffMark = 1;
        marked = 1;
        ++k;
    }
    // Changed items are still in the live list and count here too, beside the ones that are new.
    const bool added = std::any_of(
        now.begin(), now.end(), [](const CObjectSubItem& l) { return l.code != CObjectSubItem::kTrigger; });
    if (added) {
        live.subItemDiffMark = 1;
        marked = 1;
    }
    return marked;
}
