// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Subsystems.h"

#include "app/Form1.h"
#include "journal/SqlJournalStore.h"

// Peers are passed before they are built: each keeps a reference and calls it only later.
Subsystems::Subsystems(Form1& f)
    : startup(f, f.st, f.platform,
              {.clipboard = clipboard,
               .layout = layout,
               .updateSchedule = updateSchedule,
               .windows = windows}),

      language(f, f.st, [&f] { f.retranslate(); }),

      login(f, f, f, f.st, f.platform,
            {.profile = profile,
             .colours = colours,
             .fonts = fonts,
             .parameters = parameters,
             .placement = placement,
             .panels = panels,
             .startup = startup,
             .updateSchedule = updateSchedule}),

      reading(f, f, f, f.st, f.platform,
              {.chooser = chooser,
               .panels = panels,
               .placement = placement,
               .parameters = parameters,
               .statistics = statistics,
               .journal = journal,
               .places = places}),

      parameters(f, f, f, f.st, f.platform,
                 {.reading = reading,
                  .placement = placement,
                  .statistics = statistics,
                  .panels = panels,
                  .chooser = chooser}),

      placement(f, f, f, f.st, {.reading = reading, .parameters = parameters}),

      statistics(f, f.st, f.platform, {.windows = windows, .panels = panels}),

      chooser(f, f, f, f.st, f.platform,
              {.panels = panels,
               .parameters = parameters,
               .statistics = statistics,
               .reading = reading,
               .placement = placement,
               .places = places}),

      clipboard(f.st, f.platform, {.statistics = statistics, .chooser = chooser, .places = places}),

      layout(f, f, f.st, f.platform,
             {.reading = reading,
              .panels = panels,
              .parameters = parameters,
              .statistics = statistics,
              .windows = windows}),

      panels(f, f.st, {.reading = reading, .parameters = parameters}),

      updateSchedule(f.st, f.platform, updates),

      updates(f, f.st, f.platform),

      colours(f, f, f.st, f.platform, reading),

      fonts(f, f, f.platform, reading),

      profile(f, f.st, f.platform),

      shutdown(f, f.st, f.platform,
               {.reading = reading,
                .parameters = parameters,
                .clipboard = clipboard,
                .profile = profile,
                .updateSchedule = updateSchedule,
                .journal = journal,
                .places = places}),

      windows(f, f, f, f.st, f.platform,
              {.layout = layout,
               .panels = panels,
               .placement = placement,
               .startup = startup,
               .updates = updates,
               .journal = journal}),

      hover(f, f, f.st),

      // The journal's runs go to the one database; when it cannot be used it has said why.
      journal(f.st, f.platform, {.chooser = chooser},
              [&db = database](QString&) -> std::unique_ptr<JournalStore> {
                  if (!db.isUsable())
                      return nullptr;
                  return std::make_unique<SqlJournalStore>(db.connection());
              }),

      speedTips(f, f.st, {.chooser = chooser}),

      database(f.st, f.platform),

      places(f.st, f.platform, {.database = database})
{
}
