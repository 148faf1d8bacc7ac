/*
 * Resolves the text a console user types into a living Person, and keeps the list that ties actors
 * to their numbers.
 */
#include "app/ActorLookup.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/Console.h"
#include "engine/core/Scene.h"
#include "game/entities/Person.h"
#include "game/frame/Ext.h"

using VexCore::Person;

// Numbers are positions in _known counted from 1: the first actor met is 1, the third is 3.
// Entries are never removed, so a number does not pass to another actor later.
int ActorNumbers::NumberOf(Person& person) {
    for (std::size_t i = 0; i < _known.size(); ++i)
        if (_known[i] == &person) return static_cast<int>(i) + 1;
    _known.emplace_back(&person);
    return static_cast<int>(_known.size());
}

Person* ActorNumbers::Find(int number) const {
    if (number < 1 || number > static_cast<int>(_known.size())) return nullptr;
    return _known[static_cast<std::size_t>(number - 1)].Get();
}

std::vector<Person*> LivingActors() {
    std::vector<Person*> actors;
    for (Person* p : Scene::Active().FindObjectsOfType<Person>(true))
        if (!p->IsDestroyed() && !p->IsDie()) actors.push_back(p);
    return actors;
}

Person& FindActor(ActorNumbers& numbers, const std::string& which) {
    const std::vector<Person*> actors = LivingActors();
    Person* found = nullptr;
    if (which == "hero") {
        for (Person* p : actors)
            if (Ext::IsHero(*p)) found = p;
    } else if (which.size() > 1 && which[0] == '#') {
        Person* numbered = numbers.Find(Console::ParseInt(which.substr(1), "actor number"));
        // A number outlives its actor, so the pointer counts only while LivingActors still lists
        // it.
        if (numbered && std::find(actors.begin(), actors.end(), numbered) != actors.end()) found = numbered;
    } else {
        // Of several actors with this name, the first in the list wins.
        for (Person* p : actors)
            if (p->Name() == which && !found) found = p;
    }
    if (!found) throw ConsoleError(fmt::format("no living actor \"{}\" (use hero, #N from `actors`, or a name)", which));
    return *found;
}
