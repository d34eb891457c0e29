// Every game variable a replay can set or dump, by the name the state dump gives it.
#include "frontends/replay/state_variables.h"

#include <limits>
#include <stdexcept>

#include "core/board_data.h"
#include "core/game_state.h"
#include "frontends/shared/quoted.h"
#include "platform/mouse_driver.h"
#include "saves/game_limits.h"
#include "screen/keyboard_input.h"
#include "screen/message_line.h"
#include "screen/pictures.h"

namespace replay {

namespace {

// Describes a number by its address, so the field must live as long as the table. The range is
// that of its type, 0 to 255 for a uint8_t. Assign casts without a check of its own: ParseSet has
// compared the value with Min and Max by then.
template <typename T>
StateVariable Number(std::string name, T* field) {
  return {std::move(name),
          false,
          std::numeric_limits<T>::min(),
          std::numeric_limits<T>::max(),
          0,
          [field] { return std::to_string(+*field); },
          [field](const StateValue& value) { *field = static_cast<T>(std::get<int64_t>(value)); }};
}

// A value that a saved game stores takes the values the program runs with, from the table of what
// a game may hold, so that no script makes the game read beyond a table or shift past a byte.
template <typename T>
StateVariable Stored(const std::string& prefix, const std::string& name, T* field) {
  StateVariable variable = Number(prefix + name, field);
  // Looked up without the prefix, so that "Players[1].Gold" and "Players[2].Gold" share the entry
  // "Gold".
  const StoredRanges* ranges = FindStoredRanges(name);
  // A name absent from the ranges is a mistake in this table, not in a script. It shows at the
  // first call of StateVariables, which builds every entry.
  if (ranges == nullptr) throw std::logic_error(name + " is no stored number");
  // Replaces the range of the type that Number filled in, so ParseSet refuses a value outside it
  // with the usual range message.
  variable.Min = ranges->Run.Min;
  variable.Max = ranges->Run.Max;
  return variable;
}

// Min and Max mean nothing for a text and stay 0. Assign stores the bytes as they come: ParseSet
// has turned them into code page 437 and checked them against maxLength.
StateVariable Text(std::string name, std::string* field, size_t maxLength) {
  return {std::move(name),
          true,
          0,
          0,
          maxLength,
          [field] { return frontend::Quoted(*field); },
          [field](const StateValue& value) { *field = std::get<std::string>(value); }};
}

// The null Assign is what marks a variable as read-only: ParseSet tests it and answers "cannot be
// set". The value is fetched anew each time it is shown.
StateVariable ReadOnly(std::string name, const std::function<int()>& read) {
  return {std::move(name), false, 0, 0, 0, [read] { return std::to_string(read()); }, nullptr};
}

// The pointer is moved as the host moves it, so the driver keeps it inside its range.
StateVariable PointerCoordinate(std::string name, int* coordinate, void (*move)(int)) {
  // Number supplies the name and the way to show the coordinate. Its range and Assign are then
  // replaced, so a `set` never writes to the field directly.
  StateVariable variable = Number(std::move(name), coordinate);
  variable.Min = std::numeric_limits<int16_t>::min();
  variable.Max = std::numeric_limits<int16_t>::max();
  variable.Assign = [move](const StateValue& value) {
    move(static_cast<int>(std::get<int64_t>(value)));
  };
  return variable;
}

// The order here is the order of the dump. Stored is for numbers in the table of saved ranges and
// throws for others; Number takes whatever the field's type can hold.
void AddGlobals(std::vector<StateVariable>& v) {
  v.push_back(Stored("", "PlayerCount", &PlayerCount));
  v.push_back(Stored("", "CurrentPlayer", &CurrentPlayer));
  v.push_back(Number("DiceRoll", &DiceRoll));
  v.push_back(Number("CurrentField", &CurrentField));
  v.push_back(Number("WalkStopped", &WalkStopped));
  v.push_back(Number("PreviousX", &PreviousX));
  v.push_back(Number("PreviousY", &PreviousY));
  v.push_back(Number("FightWon", &FightWon));
  v.push_back(Number("FirstRound", &FirstRound));
  v.push_back(Stored("", "GameOver", &GameOver));
  v.push_back(Stored("", "HasCast", &HasCast));
  v.push_back(Stored("", "HasWalked", &HasWalked));
  v.push_back(Number("SpellSteps", &SpellSteps));
  v.push_back(Stored("", "PicturesOff", &PicturesOff));
  v.push_back(Number("ShownPicture", &ShownPicture));
  v.push_back(Text("MessageText", &MessageText, MaxMessageLength));
  v.push_back(Number("LastKey", &LastKey));
  v.push_back(Number("ToolbarPointerX", &ToolbarPointerX));
  v.push_back(Number("ToolbarPointerY", &ToolbarPointerY));
}

// The same p indexes the table and appears in the name, so p = 2 gives "Players[2].Gold" for
// Players[2].Gold. The entries keep addresses of the record's fields, not copies, and so show and
// change the live game.
void AddPlayer(std::vector<StateVariable>& v, int p) {
  PlayerRecord& r = Players[p];
  const std::string prefix = "Players[" + std::to_string(p) + "].";
  v.push_back(Text(prefix + "Name", &r.Name, MaxNameLength));
  v.push_back(Stored(prefix, "Race", &r.Race));
  v.push_back(Stored(prefix, "LifePoints", &r.LifePoints));
  v.push_back(Stored(prefix, "MaxLifePoints", &r.MaxLifePoints));
  v.push_back(Stored(prefix, "SpellsReady", &r.SpellsReady));
  v.push_back(Stored(prefix, "SpellsKnown", &r.SpellsKnown));
  v.push_back(Stored(prefix, "SpellCharges", &r.SpellCharges));
  v.push_back(Stored(prefix, "Spare1", &r.Spare1));
  v.push_back(Stored(prefix, "Level", &r.Level));
  v.push_back(Stored(prefix, "Speed", &r.Speed));
  v.push_back(Stored(prefix, "Weapon", &r.Weapon));
  v.push_back(Stored(prefix, "Armour", &r.Armour));
  v.push_back(Stored(prefix, "Shield", &r.Shield));
  v.push_back(Stored(prefix, "HitChance", &r.HitChance));
  v.push_back(Stored(prefix, "Spare2", &r.Spare2));
  v.push_back(Stored(prefix, "Experience", &r.Experience));
  v.push_back(Stored(prefix, "Gold", &r.Gold));
  v.push_back(Stored(prefix, "HasHorse", &r.HasHorse));
  // X and Y accept the full range of their type, unlike the stored numbers around them.
  v.push_back(Number(prefix + "X", &r.X));
  v.push_back(Number(prefix + "Y", &r.Y));
  v.push_back(Stored(prefix, "Picture", &r.Picture));
  v.push_back(Stored(prefix, "Region", &r.Region));
  v.push_back(Stored(prefix, "BankBalance", &r.BankBalance));
  v.push_back(Stored(prefix, "FormulaBits", &r.FormulaBits));
  v.push_back(Stored(prefix, "TollBits", &r.TollBits));
  v.push_back(Stored(prefix, "RestCount", &r.RestCount));
  v.push_back(Stored(prefix, "PortraitPicture", &r.PortraitPicture));
}

// Built like a player's entries: k = 3 gives "TollFields[3].Owner", with ranges shared by all toll
// fields.
void AddTollField(std::vector<StateVariable>& v, int k) {
  TollFieldRecord& t = TollFields[k];
  const std::string prefix = "TollFields[" + std::to_string(k) + "].";
  v.push_back(Stored(prefix, "Map", &t.Map));
  v.push_back(Stored(prefix, "Field", &t.Field));
  v.push_back(Stored(prefix, "GuardLevel", &t.GuardLevel));
  v.push_back(Stored(prefix, "Owner", &t.Owner));
}

void AddMouse(std::vector<StateVariable>& v) {
  pc::MouseState& mouse = pc::Mouse();
  // A move needs both coordinates, so the other one is read from the mouse when the `set` is
  // carried out, not when this table is built. Setting X therefore keeps the Y of that moment.
  v.push_back(
      PointerCoordinate("Mouse.X", &mouse.X, [](int x) { pc::HostMouseMoved(x, pc::Mouse().Y); }));
  v.push_back(
      PointerCoordinate("Mouse.Y", &mouse.Y, [](int y) { pc::HostMouseMoved(pc::Mouse().X, y); }));
  // From here on the entries can be dumped but not set: whether the pointer shows, and the bounds
  // it moves in.
  v.push_back(ReadOnly("Mouse.Shown", [] { return pc::MousePointerShown() ? 1 : 0; }));
  v.push_back(ReadOnly("Mouse.MinX", [] { return pc::Mouse().MinX; }));
  v.push_back(ReadOnly("Mouse.MaxX", [] { return pc::Mouse().MaxX; }));
  v.push_back(ReadOnly("Mouse.MinY", [] { return pc::Mouse().MinY; }));
  v.push_back(ReadOnly("Mouse.MaxY", [] { return pc::Mouse().MaxY; }));
}

std::vector<StateVariable> MakeStateVariables() {
  std::vector<StateVariable> v;
  AddGlobals(v);
  // Players and toll fields count from 1 up to and including their last, so element 0 of either
  // table has no name here.
  for (int p = 1; p <= MaxPlayers; ++p) AddPlayer(v, p);
  for (int k = 1; k <= TollFieldCount; ++k) AddTollField(v, k);
  AddMouse(v);
  return v;
}

}  // namespace

// Built on the first call and not changed after that. This keeps the pointers that
// FindStateVariable gives out, and that commands hold, good for the rest of the run.
const std::vector<StateVariable>& StateVariables() {
  static const std::vector<StateVariable> variables = MakeStateVariables();
  return variables;
}

// The name must match exactly, capitals, brackets and prefix included, as in "Players[1].Gold".
// Null means there is no such variable, which ParseSet reports as a fault of the line.
const StateVariable* FindStateVariable(std::string_view name) {
  for (const StateVariable& variable : StateVariables()) {
    if (variable.Name == name) return &variable;
  }
  return nullptr;
}

// Gives one line per variable, such as "DiceRoll = 4", with the values of this moment. The order
// is fixed by MakeStateVariables, so two dumps can be compared line by line.
std::string DumpState() {
  std::string dump;
  for (const StateVariable& variable : StateVariables()) {
    dump += variable.Name + " = " + variable.Show() + "\n";
  }
  return dump;
}

}  // namespace replay
