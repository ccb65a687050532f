#pragma once

#include "engine/assets/asset.h"
#include "engine/scene/component.h"

namespace tarvil::metagame {

/// Opens the rating screen on its list of groups or of clans.
class ShowRatingUi : public Component {
 public:
  enum class ShowType { Group, Clan };

  void Show();

  ShowType showType = ShowType::Group;
  SceneReference sceneReference;
};

}  // namespace tarvil::metagame
