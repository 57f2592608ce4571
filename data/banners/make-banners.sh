#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velorn developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Draws the sixteen banner pictures (four frames for each of four sponsors) with ImageMagick.
# The pictures are committed; run this again only to change them.
set -euo pipefail
cd "$(dirname "$0")"
font=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
small=/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
# sponsor id, background, accent, name, three lines
sponsors=(
    "21|#1f4e79|#ffd966|Библиотека «Страница»|Тысячи книг в одном месте|Читальный зал открыт каждый день|Запишитесь бесплатно"
    "23|#385723|#c5e0b4|Клуб быстрого чтения|Занятия для взрослых и детей|Читайте вдвое быстрее за месяц|Первое занятие в подарок"
    "41|#843c0c|#fbe5d6|Книжная лавка «Слово»|Новинки каждую неделю|Редкие издания и букинистика|Скидка читателям Velorn"
    "81|#3f3151|#e4dfec|Velorn|Тренажёр быстрого чтения|Десять минут в день|Наши партнёры"
)
for entry in "${sponsors[@]}"; do
    IFS='|' read -r id back accent name one two three <<<"$entry"
    lines=("$one" "$two" "$three" "Щёлкните, чтобы узнать больше")
    for frame in 1 2 3 4; do
        convert -size 361x65 "xc:$back" \
            -fill "$accent" -draw "rectangle 0,0 7,64" \
            -fill "$accent" -draw "rectangle $((8 + (frame - 1) * 88)),60 $((8 + frame * 88)),64" \
            -font "$font" -pointsize 17 -fill white -annotate +18+26 "$name" \
            -font "$small" -pointsize 13 -fill "$accent" -annotate +18+50 "${lines[frame - 1]}" \
            -strip "I${id}${frame}.png"
    done
done
