#pragma once

#include "core/localization/localization.h"
#include "engine/ui/controls/button.h"
#include "metagame/ranks/window_select_rank.h"

namespace tarvil::social {

/// A button that shows a rank, and opens the rank picker to change it.
class GroupButtonSelectRank : public Component {
 public:
  /// As the player's choice: closes the picker and tells the listeners.
  void SelectRank(int32_t index);
  /// Only shows it.
  void SetRank(int32_t index);
  void OnPressThis();
  static String GetRankNameByIndex(int32_t index) { return Localization::GetRankByIndex(index); }

  Handle<metagame::WindowSelectRank> windowSelectRank;
  Handle<Image> rankImage;
  Handle<Text> rankName;
  /// Unless set, the button of its object.
  Handle<Button> buttonOpenRank;
  int32_t currentRankIndex = 0;
  Callback<int32_t> OnSelectRank;
  Signal<> OnEndEditEvent;

 private:
  void OnCreate() override;
  Task<> UpdateImage();
};

}  // namespace tarvil::social
