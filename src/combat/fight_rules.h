// The arithmetic of a fight: defence, the damage of strikes and of the combat spells.
#pragma once

#include "core/game_state.h"

// Armour and shield together; taken off every strike the hero suffers.
int Defence(const PlayerRecord& hero);
// A strike that hits the hero: the monster's bonus (Attack - 60) div 5 and the die, less the
// defence, but never below 0.
int MonsterStrikeDamage(int attack, int die, int defence);
// A weapon hit: the weapon's Attack and the die, less the defence (0 for monsters, who wear no
// armour), but never below 0.
int WeaponDamage(const PlayerRecord& hero, int die, int defence);
int LightningDamage(int level);
int FireballDamage(int level);
// The Feuerball charges of SpellCharges (bits 4 and 5).
int FireballCharges(uint8_t spellCharges);
// SpellCharges with one Feuerball less; Teleportation and Heilung keep their charges.
uint8_t WithoutOneFireball(uint8_t spellCharges);
// SpellsReady with the Blitzstrahl used up; Geschwindigkeit and Magischer Schlaf stay ready.
uint8_t WithoutLightning(uint8_t spellsReady);
