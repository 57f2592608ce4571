// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Subsystems.h"

#include "app/Form2.h"
#include "journal/SqlJournalStore.h"
#include "online/Form4.h"
#include "ui/MainControls.h"

#include <QMainWindow>

// Peers are passed before they are built: each keeps a reference and calls it only later.
Subsystems::Subsystems(MainControls& ui, QMainWindow& window, AppState& st, ReadingSession& session,
                       Platform& platform, std::function<void()> retranslate)
    : startup(ui, st, platform,
              {.clipboard = clipboard, .layout = layout, .updateSchedule = updateSchedule}),

      language(ui, st, std::move(retranslate)),

      login(ui, ui, ui, st, session, platform,
            {.profile = profile,
             .colours = colours,
             .fonts = fonts,
             .parameters = parameters,
             .placement = placement,
             .panels = panels,
             .startup = startup,
             .updateSchedule = updateSchedule}),

      reading(ui, st, session, platform,
              {.chooser = chooser,
               .panels = panels,
               .placement = placement,
               .parameters = parameters,
               .statistics = statistics,
               .places = places,
               .words = wordMode}),

      parameters(ui, window, st, session, platform, {.placement = placement}),

      placement(ui, ui, window, st, session),

      statistics(ui, st, session, platform, {.panels = panels}),

      opening(window, ui, platform),

      chooser(ui, ui, window, st, session, platform,
              {.opening = opening, .panels = panels, .places = places}),

      clipboard(st, session, platform, {.chooser = chooser, .places = places}),

      layout(ui, window, st, session, platform,
             {.panels = panels,
              .helpWindow = [this] { return windows.form2(); },
              .updateWindow = [this] { return windows.form4(); },
              .secondaryOpen = [this] { return windows.openWindow() != nullptr; }}),

      panels(ui, st, session),

      updateSchedule(st, platform, updates),

      updates(window, st, platform),

      colours(ui, window, st, platform, session),

      fonts(ui, window, platform, session),

      profile(ui, st, session, platform),

      shutdown(window, st, platform,
               {.session = session,
                .parameters = parameters,
                .clipboard = clipboard,
                .profile = profile,
                .updateSchedule = updateSchedule,
                .journal = journal,
                .places = places,
                .words = wordMode}),

      windows(ui, ui, window, st, session, platform,
              {.layout = layout,
               .panels = panels,
               .startup = startup,
               .updates = updates,
               .journal = journal,
               .reading = reading,
               .places = places}),

      hover(ui, window, st),

      database(st, platform),

      places(st, session, platform, {.database = database}),

      encodingChoice(ui, session, platform, {.opening = opening, .places = places}),

      wordMode(ui, ui, ui, st, session, {.database = database, .placement = placement}),

      // The journal's runs go to the one database; when it cannot be used it has said why.
      journal(st, session, platform,
              [&db = database](QString&) -> std::unique_ptr<JournalStore> {
                  // Asked at each call rather than once when the subsystems are built, so the
                  // answer is the state of the database at that moment. The captured reference is
                  // to a member declared before the journal, hence already built even if the
                  // journal calls this from its own constructor. A null store is the whole answer
                  // for an unusable database: the QString parameter is unnamed and stays
                  // untouched, so a caller finds no message in it.
                  if (!db.isUsable())
                      return nullptr;
                  // Reached only past the test above, so no connection is asked of an unusable
                  // database. Each call makes a new store, and the unique_ptr hands its ownership
                  // to the caller, while the Database object stays a member here. The store must
                  // not outlive that member. What guarantees this is the order of declaration in
                  // the header, which sets the order of building and, reversed, of destruction;
                  // the order of the initialisers in this list has no effect on either, so moving
                  // an entry here changes nothing, but moving a member there can.
                  return std::make_unique<SqlJournalStore>(db.connection());
              }),

      understanding(ui, ui, st, session, platform,
                    {.database = database,
                     .places = places,
                     .journal = journal,
                     .windows = windows,
                     .parameters = parameters}),

      speedTips(ui, ui, session)
{
}
