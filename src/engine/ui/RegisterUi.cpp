/*
 * Makes the interface components known to a class registry: the canvas and its touch input, the
 * widgets with what they draw and react to, and the layouts. A component that is not listed here
 * is not added by this call.
 */
#include "engine/ui/RegisterUi.h"

#include "engine/scene/schema/ClassRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchReceiver.h"
#include "engine/ui/layout/GridLayout.h"
#include "engine/ui/layout/LineLayout.h"

namespace Engine {

void RegisterUiClasses(ClassRegistry& registry) {
    registry.Add<Canvas, CanvasScaler, CanvasGroup, TouchReceiver>();
    registry.Add<Widget, Image, Text, Clip, Button, ScrollView, ProgressBar>();
    registry.Add<HorizontalLayout, VerticalLayout, GridLayout, LayoutElement>();
}

} // namespace Engine
