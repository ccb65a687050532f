#pragma once

#include "content/models/asset_bundle_human_model.h"

// Small components that a model may carry beside its main one.

namespace tarvil::content {

/// Has a soldier at ease do something now and then.
class AssetBundlePlayActionAnimation : public Component {
 public:
  void PlayAnimation();

  Handle<AssetBundleHumanModelBase> model;
  String nameAction = "Action";
  /// The least and the most seconds between two actions.
  Vector2 randomRange;
  float currentTime = 0;

 private:
  void OnCreate() override { DrawTime(); }
  void OnUpdate() override;
  void DrawTime();
};

/// Remembers how an object sits on a soldier.
class AssetBundlePositionAndScale : public Component {
 public:
  struct PositionAndScale {
    Vector3 localPosition;
    Vector3 localRotation;
    Vector3 localScale{1};
  };

  void GetDataFromTranform(PositionAndScale& positionAndScale) const;
  void GetDataFromPositionAndScale(const PositionAndScale& positionAndScale);
  void GetDataFromTranformMan() { GetDataFromTranform(positionAndScaleToMan); }
  void ResetPosition() { GetDataFromPositionAndScale(positionAndScaleToMan); }

  String typeModel;
  PositionAndScale positionAndScaleToMan;
};

class InventoryAdjustmentRotate : public Component {
 public:
  Vector3 rotateCorrect;
};

class ControllersCollection : public Component {
 public:
  List<Ref<AnimatorController>> controllers;
};

/// Assets that are loaded along with the model.
class AssetTemplateReferences : public Component {
 public:
  List<Ref<Asset>> objects;
};

class AssetSceneBackgrounds : public Component {
 public:
  Handle<ImagesCollection> sceneImages;
};

}  // namespace tarvil::content
