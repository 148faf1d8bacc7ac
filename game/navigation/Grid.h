#pragma once
// A rectangular grid of cell objects over the world: `width` columns and `height` rows of square
// cells, cell (0, 0) with its lower-left corner at the origin. Cells are stored column by column
// in one flat array and are all made by the constructor; the grid never grows, so a pointer to a
// cell stays valid as long as the grid lives (which is why a grid can neither be copied nor
// moved).

#include <cmath>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Math.h"

struct OnGridObjectChangedEventArgs {
    int x = 0;
    int y = 0;
};

template <class TGridObject>
class Grid {
public:
    using CreateGridObject = std::function<TGridObject(Grid&, int x, int y)>;

    Grid(int width, int height, float cellSize, Vector3 originPosition, const CreateGridObject& createGridObject)
        : _width(width < 0 ? 0 : width), _height(height < 0 ? 0 : height), _cellSize(cellSize), _originPosition(originPosition) {
        _gridArray.reserve(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height));
        for (int x = 0; x < _width; ++x)
            for (int y = 0; y < _height; ++y) _gridArray.push_back(createGridObject(*this, x, y));
    }
    Grid(const Grid&) = delete;
    Grid& operator=(const Grid&) = delete;

    int Width() const { return _width; }
    int Height() const { return _height; }
    float CellSize() const { return _cellSize; }
    Vector3 Origin() const { return _originPosition; }

    // The lower-left corner of cell (x, y).
    Vector3 GetWorldPosition(int x, int y) const {
        return {static_cast<float>(x) * _cellSize + _originPosition.x, static_cast<float>(y) * _cellSize + _originPosition.y,
                _originPosition.z};
    }
    // The cell of a world point, rounding towards negative infinity (z ignored); points outside
    // give indices outside the grid.
    void GetXY(Vector3 worldPosition, int& x, int& y) const {
        x = static_cast<int>(std::floor((worldPosition.x - _originPosition.x) / _cellSize));
        y = static_cast<int>(std::floor((worldPosition.y - _originPosition.y) / _cellSize));
    }

    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < _width && y < _height; }
    // Position of cell (x, y) in the flat array (column by column).
    std::size_t IndexOf(int x, int y) const {
        return static_cast<std::size_t>(x) * static_cast<std::size_t>(_height) + static_cast<std::size_t>(y);
    }

    void SetGridObject(int x, int y, TGridObject value) {
        if (!Contains(x, y)) return;
        _gridArray[IndexOf(x, y)] = std::move(value);
        OnGridObjectChanged.Invoke(OnGridObjectChangedEventArgs{x, y});
    }
    void SetGridObject(Vector3 worldPosition, TGridObject value) {
        int x = 0;
        int y = 0;
        GetXY(worldPosition, x, y);
        SetGridObject(x, y, std::move(value));
    }
    void TriggerGridObjectChanged(int x, int y) {
        if (!OnGridObjectChanged.Empty()) OnGridObjectChanged.Invoke(OnGridObjectChangedEventArgs{x, y});
    }

    // nullptr out of range.
    TGridObject* GetGridObject(int x, int y) { return Contains(x, y) ? &_gridArray[IndexOf(x, y)] : nullptr; }
    const TGridObject* GetGridObject(int x, int y) const { return Contains(x, y) ? &_gridArray[IndexOf(x, y)] : nullptr; }
    TGridObject* GetGridObject(Vector3 worldPosition) {
        int x = 0;
        int y = 0;
        GetXY(worldPosition, x, y);
        return GetGridObject(x, y);
    }

    // Every cell, column by column (the searcher walks them by index).
    std::vector<TGridObject>& Cells() { return _gridArray; }
    const std::vector<TGridObject>& Cells() const { return _gridArray; }

    CallbackList<OnGridObjectChangedEventArgs> OnGridObjectChanged;

private:
    int _width;
    int _height;
    float _cellSize;
    Vector3 _originPosition;
    std::vector<TGridObject> _gridArray;
};
