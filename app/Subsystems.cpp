// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Subsystems.h"

#include "app/Form1.h"
#include "app/Form2.h"
#include "journal/SqlJournalStore.h"
#include "online/Form4.h"

// Peers are passed before they are built: each keeps a reference and calls it only later.
Subsystems::Subsystems(Form1& f)
    : startup(f, f.st, f.platform,
              {.clipboard = clipboard, .layout = layout, .updateSchedule = updateSchedule}),

      language(f, f.st, [&f] { f.retranslate(); }),

      login(f, f, f, f.st, f.session, f.platform,
            {.profile = profile,
             .colours = colours,
             .fonts = fonts,
             .parameters = parameters,
             .placement = placement,
             .panels = panels,
             .startup = startup,
             .updateSchedule = updateSchedule}),

      reading(f, f.st, f.session, f.platform,
              {.chooser = chooser,
               .panels = panels,
               .placement = placement,
               .parameters = parameters,
               .statistics = statistics,
               .places = places}),

      parameters(f, f, f.st, f.session, f.platform, {.placement = placement}),

      placement(f, f, f, f.st, f.session),

      statistics(f, f.st, f.session, f.platform, {.panels = panels}),

      opening(f, f, f.platform),

      chooser(f, f, f, f.st, f.session, f.platform,
              {.opening = opening, .panels = panels, .places = places}),

      clipboard(f.st, f.session, f.platform, {.chooser = chooser, .places = places}),

      layout(f, f, f.st, f.session, f.platform,
             {.panels = panels,
              .helpWindow = [this] { return windows.form2(); },
              .updateWindow = [this] { return windows.form4(); },
              .secondaryOpen = [this] { return windows.openWindow() != nullptr; }}),

      panels(f, f.st, f.session),

      updateSchedule(f.st, f.platform, updates),

      updates(f, f.st, f.platform),

      colours(f, f, f.st, f.platform, f.session),

      fonts(f, f, f.platform, f.session),

      profile(f, f.st, f.session, f.platform),

      shutdown(f, f.st, f.platform,
               {.session = f.session,
                .parameters = parameters,
                .clipboard = clipboard,
                .profile = profile,
                .updateSchedule = updateSchedule,
                .journal = journal,
                .places = places}),

      windows(f, f, f, f.st, f.session, f.platform,
              {.layout = layout,
               .panels = panels,
               .startup = startup,
               .updates = updates,
               .journal = journal}),

      hover(f, f, f.st),

      database(f.st, f.platform),

      places(f.st, f.session, f.platform, {.database = database}),

      encodingChoice(f, f.session, f.platform, {.opening = opening, .places = places}),

      // The journal's runs go to the one database; when it cannot be used it has said why.
      journal(f.st, f.session, f.platform,
              [&db = database](QString&) -> std::unique_ptr<JournalStore> {
                  if (!db.isUsable())
                      return nullptr;
                  return std::make_unique<SqlJournalStore>(db.connection());
              }),

      speedTips(f, f, f.session)
{
}
