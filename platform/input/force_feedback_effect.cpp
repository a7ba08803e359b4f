/*
 * Keeps a tree of named force feedback effects, each node owning its children and sharing the
 * root's player, so Start on any node plays through one device.
 */
#include "platform/input/force_feedback_effect.h"

#include "rtl/same_text.h"

namespace platform {

TForceFeedbackEffect::TForceFeedbackEffect(std::string name, ForceFeedbackPlayer& player)
    : Name(std::move(name)), player_(player) {}

TForceFeedbackEffect& TForceFeedbackEffect::Add(std::string name) {
    // Children live behind unique_ptr, so the returned reference stays valid as more are added.
    children_.push_back(std::make_unique<TForceFeedbackEffect>(std::move(name), player_));
    return *children_.back();
}

TForceFeedbackEffect* TForceFeedbackEffect::Search(std::string_view name) {
    // It checks itself before its children, so a parent shadows any descendant with the same name.
    if (rtl::SameText(Name, name)) return this;
    for (const auto& child : children_) {
        if (TForceFeedbackEffect* found = child->Search(name)) return found;
    }
    return nullptr;
}

TForceFeedbackEffect& TForceFeedbackEffect::Find(std::string_view name) {
    if (TForceFeedbackEffect* found = Search(name)) return *found;
    throw EForceFeedbackEffectError("Effect '" + std::string(name) + "' not found");
}

void TForceFeedbackEffect::Start() {
    if (EffectType != etNone) player_.PlayEffect(*this);
}

}  // namespace platform
