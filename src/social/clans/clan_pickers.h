#pragma once

#include "network/records/social/clans.h"
#include "shop_tools/pickers/scroller_infinity_select.h"
#include "social/selection/window_toggle_select.h"
#include "ui/bindings/uni_event.h"
#include "ui/formatters/text_processors.h"
#include "ui/images/async_sprite_data_set.h"

namespace tarvil::social {

/// Lets the player pick a clan's emblem. It fills its strip when it is first shown.
class InfinityClanEmblemScroller : public Component {
 public:
  /// Until the strip is filled, the emblem that was asked for, so that an early save keeps it.
  String CurrentImage() const;
  Task<> CreateItems(String focusName);

  Handle<shop_tools::ScrollerInfinitySelect> scrollerInfinitySelect;

 private:
  void OnEnable() override { CreateItems(CurrentImage()); }
  void Focus(const String& name) const;

  String wantedImage;
  CancellationSource latestFill;
  bool isInit = false;
};

class ClanEmblemSelector : public Component {
 public:
  Handle<shop_tools::ScrollerInfinitySelect> scrollerInfinitySelect;
};

/// Shows the insignia that a clan displays, and lets the player pick another of those it has won.
class ClanSelectShowAward : public Component {
 public:
  void SetInfo(const Ref<ClanData>& clan);
  Task<> ShowWindowSelectInsignia();

  Handle<Image> insigniaImage;
  Handle<Text> insigniaLocalizedText;
  Handle<WindowToggleSelect> windowToggleSelect;
  Ref<ui::AsyncSpriteDataSetArray> asyncSpriteDataSetArray;
  Ref<ui::TextProcessorLocalize> insigniaLocalize;
  /// Whether the clan has any to choose from.
  ui::UniEventBool onHasInsignias;
  String SelectedDisplayInsigniaName;

 private:
  Task<> Select(String insigniaName);

  Ref<ClanData> clanData;
};

}  // namespace tarvil::social
