#pragma once

#include "engine/ui/graphics/graphic.h"

// Things that show for a moment.

namespace tarvil::ui {

/// A hit marker: it fades away all the time, and `Hitmark` brings it back.
class Fade : public Component {
 public:
  /// The share of its opacity that it would lose in a second.
  float speed = 0;
  /// The one on its own object, unless set.
  Handle<Graphic> image;

  void Hitmark() { image->SetAlpha(maxAlpha); }

 private:
  void OnStart() override;
  void OnUpdate() override;

  float maxAlpha = 0;
};

/// Hides its object shortly after it first shows.
class EnabelTriger : public Component {
 private:
  void OnStart() override { FadeHit(); }
  Routine FadeHit();
};

/// Destroys the parent of its object after `timeDie` seconds.
class DestroyThisObject : public Component {
 public:
  float timeDie = 0;

 private:
  void OnStart() override { sceneObject->GetParent()->DestroyAfter(timeDie); }
};

}  // namespace tarvil::ui
