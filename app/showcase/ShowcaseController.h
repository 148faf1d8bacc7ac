#pragma once
// The showcase panel's behaviour: the button counts its clicks (and the panel changes colour
// with each), the slider zooms the camera, a label shows how many bodies stand in the trigger
// zone, and the scroll view lists every actor sheet the art generator drew. The music loop plays
// and the button clicks audibly.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Button;
class Image;
class Slider;
class Text;
class Transform;
class TriggerZoneCounter;
class CameraFollow;

class ShowcaseController : public Component {
public:
    int Clicks() const { return _clicks; }
    void SetZone(TriggerZoneCounter* zone) { _zone = zone; }
    void SetCamera(CameraFollow* camera) { _camera = camera; }

    // Template fields, paths below the panel: "status", "button", "zoom", "zoneLabel", "list".
    const FieldTable& Fields() const override;
    void Start() override;
    void Update() override;

private:
    void OnClick();
    void OnZoom(float value);
    void FillList();

    Ref<Text> _status;
    Ref<Button> _button;
    Ref<Slider> _zoom;
    Ref<Text> _zoneLabel;
    Ref<Transform> _list;
    Ref<TriggerZoneCounter> _zone;
    Ref<CameraFollow> _camera;
    int _clicks = 0;
    int _shownInside = -1;
};
