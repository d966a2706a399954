"""Pictures that are not figures: illustrations, portraits, cards, icons, widgets, effects
and backgrounds. Filled in below."""


def build(content, out, bundle_art, resources, names, figures_by_key, npcs):
    pass
