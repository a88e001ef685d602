#!/usr/bin/python3
"""Draws the sample's pictures into ../content. Shapes are white, so that templates can tint them."""

import json
import math
import random
from pathlib import Path

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

CONTENT = Path(__file__).resolve().parent.parent / "content"
SUPERSAMPLING = 4

NIGHT, NAVY, GOLD, WHITE = "#0b1222", "#17233f", "#f5c542", "#ffffff"
GRASS, MOWN_GRASS = "#1f7a45", "#268a50"


def save(image, path, **options):
    file = CONTENT / f"{path}.png"
    file.parent.mkdir(parents=True, exist_ok=True)
    image.save(file, optimize=True)
    if options:
        Path(f"{file}.options.json").write_text(json.dumps(options) + "\n")


def smooth(size, paint):
    """Calls paint(draw, width, height) on a larger canvas and scales that down, for soft edges."""
    width, height = (side * SUPERSAMPLING for side in size)
    image = Image.new("RGBA", (width, height), (255, 255, 255, 0))
    paint(ImageDraw.Draw(image), width, height)
    return image.resize(size, Image.LANCZOS)


def around(x, y, radius, degrees):
    return x + radius * math.sin(math.radians(degrees)), y - radius * math.cos(math.radians(degrees))


def disc(draw, x, y, radius, **style):
    draw.ellipse((x - radius, y - radius, x + radius, y + radius), **style)


def ball(draw, x, y, radius):
    seam = max(1, round(radius * 0.05))
    disc(draw, x, y, radius, fill=WHITE)
    draw.polygon([around(x, y, radius * 0.36, angle) for angle in range(0, 360, 72)], fill=NAVY)
    for angle in range(0, 360, 72):
        tip = around(x, y, radius * 0.64, angle)
        draw.line([around(x, y, radius * 0.36, angle), tip], fill=NAVY, width=seam)
        rim = [around(x, y, radius * 0.99, angle + turn) for turn in range(-17, 18)]
        draw.polygon([tip, around(x, y, radius * 0.84, angle - 20), *rim, around(x, y, radius * 0.84, angle + 20)], NAVY)
        draw.line([around(x, y, radius * 0.84, angle + turn) for turn in (20, 52)], fill=NAVY, width=seam)
    disc(draw, x, y, radius, outline=WHITE, width=seam)


def star(draw, x, y, radius, fill):
    draw.polygon([around(x, y, radius * (0.42 if point % 2 else 1), point * 36) for point in range(10)], fill=fill)


def crest(draw, width, height):
    def shield(scale, fill):
        side = [(0.42 * math.cos(t * math.pi / 80) ** 0.75, 0.02 + 0.47 * t / 40) for t in range(40)]
        half = [(0, -0.49), (0.42, -0.39), *side, (0, 0.49)]
        outline = half + [(-x, y) for x, y in reversed(half)]
        draw.polygon([(width * (0.5 + x * scale), height * (0.5 + y * scale)) for x, y in outline], fill=fill)

    shield(1, GOLD)
    shield(0.94, NAVY)
    ball(draw, width * 0.5, height * 0.59, width * 0.19)
    font = ImageFont.truetype("DejaVuSans-Bold.ttf", round(height * 0.14))
    draw.text((width * 0.5, height * 0.295), "BRASCA", font=font, anchor="mm", fill=WHITE)
    for place in (-1, 0, 1):
        star(draw, width * (0.5 + place * 0.11), height * (0.15 + abs(place) * 0.02), width * 0.042, GOLD)


def coin(draw, width, height):
    disc(draw, width / 2, height / 2, width * 0.48, fill="#c9971c")
    disc(draw, width / 2, height / 2, width * 0.40, fill=GOLD)
    star(draw, width / 2, height * 0.52, width * 0.26, "#c9971c")


def cross(draw, width, height):
    for start, end in ((0.2, 0.8), (0.8, 0.2)):
        draw.line([(width * start, height * 0.2), (width * end, height * 0.8)], fill=WHITE, width=width // 9)


def pitch(draw, width, height):
    """The pitch from behind the near touchline, in metres from the centre spot."""

    def project(x, z):
        depth = z + 92
        return width * (0.5 + 0.80 * x / depth), height * (0.20 + 46 / depth)

    def line(points):
        draw.line([project(*point) for point in points], fill="#cfe8d6", width=2 * SUPERSAMPLING, joint="curve")

    for stripe in range(-16, 16):
        left, right = stripe * 5.25, (stripe + 1) * 5.25
        corners = [(left, -40), (left, 39), (right, 39), (right, -40)]
        draw.polygon([project(*corner) for corner in corners], fill=MOWN_GRASS if stripe % 2 else GRASS)
    line([(-52.5, -34), (-52.5, 34), (52.5, 34), (52.5, -34), (-52.5, -34)])
    line([(0, -34), (0, 34)])
    line([around(0, 0, 9.15, angle) for angle in range(0, 361, 5)])
    for end in (-1, 1):
        for length, half_width in ((16.5, 20.2), (5.5, 9.2)):
            front = end * (52.5 - length)
            line([(end * 52.5, -half_width), (front, -half_width), (front, half_width), (end * 52.5, half_width)])


def stadium():
    size = width, height = 1280, 720
    shade = Image.linear_gradient("L").resize(size)
    image = Image.composite(Image.new("RGB", size, "#27406e"), Image.new("RGB", size, NIGHT), shade)

    def stands(draw, width, height):
        crowd = random.Random(11)
        roof = lambda x: height * (0.36 - 0.42 * (x / width - 0.5) ** 2)
        draw.polygon([(x, roof(x)) for x in range(0, width + 1, 40)] + [(width, height), (0, height)], fill="#101a31")
        for tier in (0.12, 0.24, 0.36, 0.56, 0.68, 0.80):
            for x in range(0, width, 7 * SUPERSAMPLING):
                y = roof(x) + (height * 0.56 - roof(x)) * tier
                disc(draw, x, y, 2 * SUPERSAMPLING, fill=crowd.choice(["#22335a", "#2b3f6b", "#3a4f7d", "#7d6c3a"]))
        draw.rectangle((0, height * 0.55, width, height), fill="#17603a")
        pitch(draw, width, height)

    field = smooth(size, stands)
    image.paste(field, mask=field)

    lamps, halo = Image.new("RGB", size), Image.new("RGB", size)
    for x, y in ((150, 150), (1130, 150)):
        disc(ImageDraw.Draw(halo), x, y + 8, 70, fill="#6b6f78")
        for column in range(-2, 3):
            for row in range(2):
                disc(ImageDraw.Draw(lamps), x + column * 15, y + row * 15, 5, fill="#fff6dc")
    for light, blur in ((lamps, 1), (lamps, 12), (halo, 60)):
        image = ImageChops.screen(image, light.filter(ImageFilter.GaussianBlur(blur)))
    return image


def rounded(name, radius):
    side = 4 * radius + 4
    shape = smooth((side, side), lambda draw, w, h: draw.rounded_rectangle((0, 0, w - 1, h - 1), w * 2 * radius / side, WHITE))
    save(shape, f"Built-In/Art/{name}", border=[2 * radius + 1] * 4, density=2)


def digit(character):
    """A gold figure with a dark rim, for the rolling coin counter."""

    def paint(draw, width, height):
        font = ImageFont.truetype("DejaVuSans-Bold.ttf", round(height * 0.86))
        draw.text((width / 2, height / 2), character, font=font, anchor="mm", fill=GOLD, stroke_width=width // 14,
                  stroke_fill="#7a5a0c")

    return smooth((48, 64), paint)


def badge(draw, width, height):
    disc(draw, width / 2, height / 2, width * 0.48, fill=WHITE)
    disc(draw, width / 2, height / 2, width * 0.40, fill="#e0393e")


def shirt(draw, width, height):
    body = [(0.30, 0.10), (0.42, 0.16), (0.58, 0.16), (0.70, 0.10), (0.96, 0.30), (0.84, 0.46), (0.76, 0.40),
            (0.76, 0.92), (0.24, 0.92), (0.24, 0.40), (0.16, 0.46), (0.04, 0.30)]
    draw.polygon([(width * x, height * y) for x, y in body], fill=WHITE)


def microphone(draw, width, height):
    stroke = width // 12
    draw.rounded_rectangle((width * 0.36, height * 0.08, width * 0.64, height * 0.58), width * 0.14, fill=WHITE)
    draw.arc((width * 0.24, height * 0.24, width * 0.76, height * 0.72), 0, 180, fill=WHITE, width=stroke)
    draw.line([(width * 0.5, height * 0.72), (width * 0.5, height * 0.86)], fill=WHITE, width=stroke)
    draw.line([(width * 0.34, height * 0.88), (width * 0.66, height * 0.88)], fill=WHITE, width=stroke)


def emoticons():
    """One sheet of chat pictures, a square each, in the order of UI/Chat/Emoticons.asset.json."""
    cell = 64 * SUPERSAMPLING
    faces = ["smile", "grin", "wink", "sad", "ball", "goal", "trophy", "card"]
    sheet = Image.new("RGBA", (cell * len(faces), cell), (0, 0, 0, 0))
    draw = ImageDraw.Draw(sheet)
    for index, face in enumerate(faces):
        x, y, r = cell * index + cell / 2, cell / 2, cell * 0.44
        if face in ("smile", "grin", "wink", "sad"):
            disc(draw, x, y, r, fill=GOLD)
            for side in (-1, 1):
                if face == "wink" and side == 1:
                    draw.line([(x + r * 0.22, y - r * 0.28), (x + r * 0.5, y - r * 0.28)], fill=NAVY, width=cell // 20)
                else:
                    disc(draw, x + side * r * 0.36, y - r * 0.28, r * 0.12, fill=NAVY)
            mouth = (x - r * 0.5, y - r * 0.2, x + r * 0.5, y + r * 0.6)
            if face == "sad":
                draw.arc((x - r * 0.45, y + r * 0.3, x + r * 0.45, y + r * 0.9), 200, 340, fill=NAVY, width=cell // 20)
            elif face == "grin":
                draw.chord(mouth, 10, 170, fill=NAVY)
            else:
                draw.arc(mouth, 20, 160, fill=NAVY, width=cell // 20)
        elif face == "ball":
            ball(draw, x, y, r)
        elif face == "goal":
            draw.rectangle((x - r, y - r * 0.6, x + r, y + r * 0.7), outline=WHITE, width=cell // 18)
            for step in range(1, 6):
                draw.line([(x - r + 2 * r * step / 6, y - r * 0.6), (x - r + 2 * r * step / 6, y + r * 0.7)],
                          fill="#a9b7d6", width=cell // 64)
            ball(draw, x + r * 0.35, y + r * 0.35, r * 0.3)
        elif face == "trophy":
            draw.pieslice((x - r * 0.6, y - r * 1.1, x + r * 0.6, y + r * 0.3), 0, 180, fill=GOLD)
            draw.rectangle((x - r * 0.12, y - r * 0.1, x + r * 0.12, y + r * 0.55), fill=GOLD)
            draw.rectangle((x - r * 0.45, y + r * 0.55, x + r * 0.45, y + r * 0.8), fill="#c9971c")
        else:
            draw.rounded_rectangle((x - r * 0.45, y - r * 0.75, x + r * 0.45, y + r * 0.75), cell // 24, fill="#f2d21b")
    return sheet.resize((sheet.width // SUPERSAMPLING, sheet.height // SUPERSAMPLING), Image.LANCZOS)


save(stadium(), "Built-In/Art/Stadium")
save(smooth((512, 512), crest), "Built-In/Art/Crest", density=2, filter="Mipmapped")
rounded("Card", 16)
rounded("Plate", 8)
save(smooth((96, 96), lambda draw, w, h: ball(draw, w / 2, h / 2, w * 0.48)), "UI/Art/Ball", density=2)
save(smooth((64, 64), coin), "UI/Art/Coin", density=2)
save(smooth((64, 64), coin), "Icons/ResIcons/ResCoin", density=2)
save(smooth((48, 48), cross), "UI/Art/Cross", density=2)
save(smooth((40, 40), badge), "UI/Art/Badge", density=2)
save(smooth((96, 96), shirt), "UI/Art/Shirt", density=2)
save(smooth((96, 96), microphone), "UI/Art/Microphone", density=2)
for figure in "0123456789":
    save(digit(figure), f"UI/Digits/ImageLabelDigits{figure}", density=2)
save(emoticons(), "UI/Chat/Emoticons", density=2)
