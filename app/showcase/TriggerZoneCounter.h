#pragma once
// Counts the colliders inside its trigger and lights its sprite while any is there.

#include "engine/core/Component.h"

class TriggerZoneCounter : public Component {
public:
    int Inside() const { return _inside; }
    int Entered() const { return _entered; }

    void OnTriggerEnter2D(Collider2D& other) override;
    void OnTriggerExit2D(Collider2D& other) override;

private:
    void Show();
    int _inside = 0;
    int _entered = 0;
};
