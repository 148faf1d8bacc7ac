#pragma once
// The gems of the hero: an ordinary item of the hero's inventory (ItemConst::GemstoneData), no
// balance of their own. Every price of the shop is paid here, and every payment that finds too
// few gems takes the player to the shop's gems section instead.

class Inventory;

class HeroGems {
public:
    // The hero model's inventory, or null before there is a hero model.
    static Inventory* HeroInventory();
    static int Count();
    // Whether the hero holds `price` gems in one entry.
    static bool CanPay(int price);
    // Takes `price` gems when the hero holds them in one entry; otherwise takes nothing, opens
    // the shop (when it is not open) and scrolls it to the gems section. Returns whether it paid.
    static bool TryPay(int price);
    // Opens the shop when it is not open and scrolls it to the gems section.
    static void ShowGemsSection();
};
