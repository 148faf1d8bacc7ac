/*
 * Tells four kinds of storage apart by explicitly fixed numbers.
 */
#pragma once

enum class StorageType {
    Inventory = 0,
    SwitchList = 1,
    Bank = 2,
    Chest = 3,
};
