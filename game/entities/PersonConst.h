/*
 * Gives each directly named actor definition one program-wide pointer, and offers a table type
 * that pairs a lookup text with the address of such a pointer. A binder can walk Handles() and
 * write through `handle`, without knowing the single members. Readers use the members directly, so
 * they depend on the binding having run first and must be ready for null. A new handle needs both
 * its member here and its entry in the table behind Handles().
 */
#pragma once
// Handles to particular actor definitions that the game's code names directly (the hero's
// definition above all). They are bound once at start-up, after the definitions are loaded:
// each handle takes the first loaded definition whose asset name contains the handle's name.
// A handle stays null when no definition matches.

#include <span>
#include <string_view>

// Pointers need no complete type, so a forward declaration is enough here; code that reads a
// definition's fields must include PersonData.h itself.
class PersonData;

struct PersonConstHandle {
    // A view owns no characters, so it has to point at text that outlives the table, such as a
    // string literal.
    std::string_view name;
    // The address of the pointer, not its value: writing `*handle = data` changes the member
    // itself, so its readers see the new definition. The definition stays read-only through it.
    const PersonData** handle;
};

// The definitions are not owned here, so they must outlive every use of their handles. A Person's
// `_data` is also null until SetData runs, so comparing it with an unbound handle would come out
// equal; test for null first.
class PersonConst {
public:
    // `inline` makes this one object shared by all source files that include the header. Its null
    // is a constant initialiser, so even another static's initialiser that reads it before the
    // binding gets null.
    static inline const PersonData* BassFishingData = nullptr;
    static inline const PersonData* BottleFishingData = nullptr;
    // A lookup text without the "Data" ending is the wider one: "CatEyeFishing" is contained in an
    // asset name with or without that ending.
    static inline const PersonData* CatEyeFishing = nullptr;
    static inline const PersonData* FrogFishingData = nullptr;
    static inline const PersonData* SkeletonHandFishing = nullptr;
    static inline const PersonData* BrainFishingData = nullptr;
    static inline const PersonData* ChipFishingData = nullptr;
    static inline const PersonData* IceCoreFishingData = nullptr;
    static inline const PersonData* IceFishFishinData = nullptr;
    static inline const PersonData* AlienSkullFishing = nullptr;
    static inline const PersonData* MeteorFishing = nullptr;
    static inline const PersonData* ChineseCoinFishing = nullptr;
    static inline const PersonData* HealerData = nullptr;
    // Containment makes short names match widely: "HeroData" also occurs inside "BallHeroData" and
    // "SlimeHeroData". Where assets with such names exist, a lookup by this member's name depends
    // on the hero's own definition being loaded before them.
    static inline const PersonData* HeroData = nullptr;
    static inline const PersonData* HamsterHeroData = nullptr;
    static inline const PersonData* BallHeroData = nullptr;
    static inline const PersonData* AssassinHeroData = nullptr;
    static inline const PersonData* BananaHeroData = nullptr;
    static inline const PersonData* StickmanHeroData = nullptr;
    static inline const PersonData* CatyHeroData = nullptr;
    static inline const PersonData* IceCreamData = nullptr;
    static inline const PersonData* SlimeHeroData = nullptr;
    static inline const PersonData* HeroTreeData = nullptr;
    static inline const PersonData* BeeHeroData = nullptr;
    static inline const PersonData* TeleportData = nullptr;
    static inline const PersonData* BeeData = nullptr;
    static inline const PersonData* BushData = nullptr;
    static inline const PersonData* GrasshopperData = nullptr;
    // The same holds for "StoneData", "StumpData" and "TreeData", which occur inside
    // "SwampStoneData", "SwampStumpData" and "SwampTreeData": the first one loaded wins.
    static inline const PersonData* StoneData = nullptr;
    static inline const PersonData* StumpData = nullptr;
    static inline const PersonData* TreeData = nullptr;
    static inline const PersonData* HamsterData = nullptr;
    static inline const PersonData* HamsterRed = nullptr;
    static inline const PersonData* HedgehogData = nullptr;
    static inline const PersonData* HedgehogBossData = nullptr;
    static inline const PersonData* HedgehogDarkData = nullptr;
    static inline const PersonData* SlimeData = nullptr;
    static inline const PersonData* SlimeRedData = nullptr;
    static inline const PersonData* FlyData = nullptr;
    static inline const PersonData* PlaneData = nullptr;
    static inline const PersonData* SwampStoneData = nullptr;
    static inline const PersonData* SwampStumpData = nullptr;
    static inline const PersonData* SwampTreeData = nullptr;
    static inline const PersonData* SpiderFrogBossData = nullptr;
    static inline const PersonData* MinibossFrogData = nullptr;
    static inline const PersonData* SimpleFrogData = nullptr;
    static inline const PersonData* SteelFrogData = nullptr;
    static inline const PersonData* DarkSpiderData = nullptr;
    static inline const PersonData* SpiderMinibossData = nullptr;
    static inline const PersonData* SimpleSpiderData = nullptr;
    static inline const PersonData* SwampSlimeData = nullptr;
    // "SwampSlimeData" is not contained in this name, because "Dark" stands between "Slime" and
    // "Data". For this pair of names the load order does not matter.
    static inline const PersonData* SwampSlimeDarkData = nullptr;
    static inline const PersonData* DarkTreeData = nullptr;
    static inline const PersonData* GlowwormData = nullptr;
    static inline const PersonData* JojoStoneDigData = nullptr;
    static inline const PersonData* LamppostData = nullptr;
    static inline const PersonData* SoulData = nullptr;
    static inline const PersonData* DarkBatData = nullptr;
    static inline const PersonData* SimpleBatData = nullptr;
    static inline const PersonData* PoltergeistBossData = nullptr;
    static inline const PersonData* DreadtreeDarkData = nullptr;
    static inline const PersonData* DreadtreeSimpleData = nullptr;
    static inline const PersonData* MinibossDraculData = nullptr;
    static inline const PersonData* MinibossPumpking = nullptr;
    static inline const PersonData* PumpkinSlimeDarkData = nullptr;
    static inline const PersonData* PumpkinSlimeSimpleData = nullptr;
    static inline const PersonData* ApparatStoneData = nullptr;
    static inline const PersonData* CompTreeData = nullptr;
    static inline const PersonData* SnatchingElectronData = nullptr;
    static inline const PersonData* SnathingDronData = nullptr;
    static inline const PersonData* BossRouterData = nullptr;
    static inline const PersonData* MinibossDroidekaData = nullptr;
    static inline const PersonData* MinibossDroidData = nullptr;
    static inline const PersonData* RobolazerData = nullptr;
    static inline const PersonData* RobolazerChinaData = nullptr;
    static inline const PersonData* RoboslimeData = nullptr;
    static inline const PersonData* RoboslimeAcidData = nullptr;
    static inline const PersonData* TelepizorData = nullptr;
    static inline const PersonData* TelepizorTinkivinkiData = nullptr;
    static inline const PersonData* IseStoneData = nullptr;
    static inline const PersonData* SnowAnimalData = nullptr;
    static inline const PersonData* SnowFlyData = nullptr;
    static inline const PersonData* SnowTreeData = nullptr;
    static inline const PersonData* BossVikingData = nullptr;
    static inline const PersonData* FireFoxData = nullptr;
    static inline const PersonData* IceFoxData = nullptr;
    static inline const PersonData* IceSlimeData = nullptr;
    static inline const PersonData* MadTrollData = nullptr;
    static inline const PersonData* MinibossFrozenSatnaData = nullptr;
    static inline const PersonData* MinibossStepFirData = nullptr;
    static inline const PersonData* SnowSlimeData = nullptr;
    static inline const PersonData* StoneTrollData = nullptr;
    static inline const PersonData* AlienStoneData = nullptr;
    static inline const PersonData* AlienTreeData = nullptr;
    static inline const PersonData* LittleUfoData = nullptr;
    static inline const PersonData* MiniAlienData = nullptr;
    static inline const PersonData* AlienSlimeData = nullptr;
    static inline const PersonData* AlienSlimeHardData = nullptr;
    static inline const PersonData* HumanoidData = nullptr;
    static inline const PersonData* HumanoidHardData = nullptr;
    static inline const PersonData* AliendogData = nullptr;
    static inline const PersonData* AliendogHardData = nullptr;
    static inline const PersonData* MinibossAlienmobileData = nullptr;
    static inline const PersonData* MinibossChromeThingData = nullptr;
    // A handle added after this one belongs at the end of the table too, since Handles() promises
    // declaration order.
    static inline const PersonData* BossRoachData = nullptr;

    // Every handle with its name, in declaration order.
    static std::span<const PersonConstHandle> Handles();
};
