#include "app/Subsystems.h"

#include "app/Form1.h"

// Peers are passed before they are built: each keeps a reference and calls it only later.
Subsystems::Subsystems(Form1& f)
    : startup(f),

      language(f),

      login(f),

      reading(f, f, f, f.st, f.platform,
              {.chooser = chooser,
               .panels = panels,
               .placement = placement,
               .parameters = parameters,
               .statistics = statistics}),

      parameters(f),

      placement(f),

      statistics(f),

      chooser(f),

      clipboard(f),

      layout(f, f, f.st, f.platform,
             {.reading = reading,
              .panels = panels,
              .parameters = parameters,
              .statistics = statistics,
              .windows = windows}),

      panels(f, f.st, {.reading = reading, .parameters = parameters}),

      updateSchedule(f),

      updates(f),

      colours(f, f, f.st, f.platform, reading),

      fonts(f, f, f.platform, reading),

      profile(f),

      shutdown(f),

      windows(f),

      hover(f, f, f.st)
{
}
