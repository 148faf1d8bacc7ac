#pragma once
// A tween of one value read and written through a getter and a setter: a number, a 2D or 3D
// point, or a colour. The setter is only called while the target lives (the tween checks before
// each step), so getters and setters may hold plain pointers to the target.

#include <functional>
#include <utility>

#include "engine/core/Math.h"
#include "engine/tween/TweenCore.h"

namespace TweenArithmetic {
inline float Add(float a, float b) { return a + b; }
inline float Sub(float a, float b) { return a - b; }
inline float Mul(float a, float s) { return a * s; }
inline Vector2 Add(Vector2 a, Vector2 b) { return a + b; }
inline Vector2 Sub(Vector2 a, Vector2 b) { return a - b; }
inline Vector2 Mul(Vector2 a, float s) { return a * s; }
inline Vector3 Add(Vector3 a, Vector3 b) { return a + b; }
inline Vector3 Sub(Vector3 a, Vector3 b) { return a - b; }
inline Vector3 Mul(Vector3 a, float s) { return a * s; }
inline Color Add(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
inline Color Sub(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
inline Color Mul(Color a, float s) { return {a.r * s, a.g * s, a.b * s, a.a * s}; }
}  // namespace TweenArithmetic

template <class T>
class ValueTween final : public TweenCore {
public:
    ValueTween(Object* target, std::function<T()> getter, std::function<void(T)> setter, T end, float duration)
        : TweenCore(duration, target), _getter(std::move(getter)), _setter(std::move(setter)), _end(end) {}

protected:
    void Startup() override {
        using namespace TweenArithmetic;
        _start = _getter();
        _change = relative ? _end : Sub(_end, _start);
    }

    void Apply(double seconds, int round) override {
        using namespace TweenArithmetic;
        T from = _start;
        if (loopType == LoopType::Incremental) from = Add(from, Mul(_change, static_cast<float>(round)));
        _setter(Add(from, Mul(_change, Progress(seconds, round))));
    }

private:
    std::function<T()> _getter;
    std::function<void(T)> _setter;
    T _end;
    T _start{};
    T _change{};
};
