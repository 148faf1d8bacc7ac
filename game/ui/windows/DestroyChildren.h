#pragma once
// Empties a node that a screen refills: every child is taken off the node at once (so that the
// new children are the only ones laid out and counted) and destroyed at the end of the frame (so
// that a child whose own click asked for the refill is not destroyed under its caller).

class Transform;

void DestroyChildren(Transform& parent);
