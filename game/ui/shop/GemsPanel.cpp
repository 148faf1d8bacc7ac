/*
 * Exposes the panel's references by name in one static table, built on the first call and shared
 * by every panel; unlike the windows' tables it extends no base table.
 */
#include "game/ui/shop/GemsPanel.h"

#include "engine/core/FieldTable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

const FieldTable& GemsPanel::Fields() const {
    static const FieldTable table{Field::Of<&GemsPanel::currencyIcon>("currencyIcon"), Field::Of<&GemsPanel::currencyLabel>("currencyLabel"),
                                  Field::Of<&GemsPanel::buyButton>("buyButton"), Field::Of<&GemsPanel::costLabel>("costLabel"),
                                  Field::Of<&GemsPanel::adIcon>("adIcon")};
    return table;
}
