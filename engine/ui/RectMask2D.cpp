/*
 * Gives the object a RectTransform on waking, so the mask has a rectangle.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

void RectMask2D::Awake() { RectTransform::Of(gameObject()); }
