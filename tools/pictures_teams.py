"""Painters (placeholder module)."""


def painters():
    return {}
