/*
 * Plain storage for one object's layout wishes: the setters keep whatever they are given, without
 * range checks, and do not tell any layout that a value changed.
 */
#pragma once
// Sizes an interface object asks of the layouts that place it. -1 means "no preference".
#include "engine/scene/Component.h"

namespace eng {

class LayoutElement : public Component {
public:
    [[nodiscard]] bool IgnoreLayout() const { return _ignoreLayout; }
    void SetIgnoreLayout(bool value) { _ignoreLayout = value; }
    [[nodiscard]] float MinWidth() const { return _minWidth; }
    void SetMinWidth(float value) { _minWidth = value; }
    [[nodiscard]] float MinHeight() const { return _minHeight; }
    void SetMinHeight(float value) { _minHeight = value; }
    [[nodiscard]] float PreferredWidth() const { return _preferredWidth; }
    void SetPreferredWidth(float value) { _preferredWidth = value; }
    [[nodiscard]] float PreferredHeight() const { return _preferredHeight; }
    void SetPreferredHeight(float value) { _preferredHeight = value; }
    [[nodiscard]] float FlexibleWidth() const { return _flexibleWidth; }
    void SetFlexibleWidth(float value) { _flexibleWidth = value; }
    [[nodiscard]] float FlexibleHeight() const { return _flexibleHeight; }
    void SetFlexibleHeight(float value) { _flexibleHeight = value; }
    [[nodiscard]] int LayoutPriority() const { return _layoutPriority; }
    void SetLayoutPriority(int value) { _layoutPriority = value; }

private:
    bool _ignoreLayout = false;
    // The six sizes start at -1, so a fresh element states no wish. Zero is different: it is a
    // real request for no length, so do not use it to clear a value.
    float _minWidth = -1;
    float _minHeight = -1;
    float _preferredWidth = -1;
    float _preferredHeight = -1;
    float _flexibleWidth = -1;
    float _flexibleHeight = -1;
    // Not a size, so the -1 convention does not apply here; it starts at 1.
    int _layoutPriority = 1;
};

} // namespace eng
