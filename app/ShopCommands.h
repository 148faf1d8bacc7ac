#pragma once
// Console commands of the shop, the skins and the material boxes: shop, gems, skins, skin, box.

class Console;

void RegisterShopCommands(Console& console);
