/*
 * Resolves the item's weak link to its list at each use, and cuts it when the item is destroyed.
 */
#include "widgets/lists/RecyclingItem.h"

#include "widgets/lists/RecyclingList.h"

namespace Tovarin::Qor::UI {

Ref<RecyclingList> RecyclingItem::GetOwner() const {
    Ref<RecyclingList> owner = _scrollView.lock();
    return owner && !owner->IsEnding() ? owner : nullptr;
}

void RecyclingItem::OnDestroy() {
    BaseMono::OnDestroy();
    _scrollView.reset();
}

}  // namespace Tovarin::Qor::UI
