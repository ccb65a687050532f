#pragma once

#include "content/models/asset_bundle_human_model.h"
#include "engine/scene/signal.h"

// The displays of the model test scene. They go by the catalogues, so new content shows up in them by itself.

namespace tarvil::content {

/// Brings the content up to date when it starts, since the models come from the content server.
class ContentTestGate : public Component {
 public:
  /// False when the server could not be reached; what was downloaded earlier is there all the same.
  SignalBool onDone;

 private:
  void OnStart() override { Download(); }
  Task<> Download();
};

/// Lays models out in columns and rows from its own place.
class ModelDisplay : public Component {
 public:
  Vector3 columnStep;
  Vector3 rowStep;
  /// Of each model, in degrees.
  Vector3 turn;
  Signal<> onFilled;

 protected:
  void Place(const Handle<SceneObject>& model, int column, int row) const;

 private:
  void OnStart() override { FillAndTell(); }
  Task<> FillAndTell();
  virtual Task<> Fill() = 0;
};

/// A row for each rifle, and a column for each camouflage.
class RifleRack : public ModelDisplay {
 private:
  Task<> Fill() override;
};

/// A row for each armour, and a column for each camouflage or each pose. Rifles and additions take turns.
class SoldierLineUp : public ModelDisplay {
 public:
  /// Sets that flag or trigger on every soldier's animator.
  void Play(const String& parameter) { SetOnAll(parameter, true); }
  void SetDead(bool isDead) { SetOnAll("Death", isDead); }

  bool showPoses = false;

 private:
  Task<> Fill() override;
  Task<> AddSoldier(Ref<HelmetClothingCombination> armour, int column, int row);
  void SetOnAll(const String& parameter, bool value);

  List<Handle<AssetBundleHumanModelBase>> soldiers;
};

}  // namespace tarvil::content
