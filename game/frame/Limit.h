#pragma once
// A pair of bounds, Max and Min; a plain pair that clamps nothing itself.

class Limit {
public:
    Limit() = default;
    Limit(float max, float min) : _max(max), _min(min) {}

    float Max() const { return _max; }
    void SetMax(float max) { _max = max; }
    float Min() const { return _min; }
    void SetMin(float min) { _min = min; }

private:
    float _max = 0;
    float _min = 0;
};
