/*
 * Registers the fields of four settings components under their own names; this is plain
 * registration, as the components hold nothing but values.
 */
#include "ui/screen_fixes/cut_out_settings.h"

#include "engine/reflect/reflect.h"

namespace tarvil::ui {

TARVIL_REFLECT(CameraIphoneFix, Component) { TARVIL_FIELDS(cameraMain, viewRect, viewRect2); }
TARVIL_REFLECT(CanvasIphoneXFix, Component) { TARVIL_FIELDS(matchWidthOrHeight, canvasScaler); }
TARVIL_REFLECT(IphoneXFixBackCameraGlobal, Component) { TARVIL_FIELDS(cameraClear); }
TARVIL_REFLECT(ItemBattleIphoneFix, Component) { TARVIL_FIELDS(rectTransform, width); }

}  // namespace tarvil::ui
