#pragma once
// Console command of the balance report: progression.

class Console;

void RegisterProgressionCommands(Console& console);
