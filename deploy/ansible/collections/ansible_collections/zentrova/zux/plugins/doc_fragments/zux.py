# -*- coding: utf-8 -*-
# SPDX-License-Identifier: MIT
# The options and notes that both modules of the collection share.

from __future__ import absolute_import, division, print_function
__metaclass__ = type


class ModuleDocFragment(object):

    DOCUMENTATION = r'''
options:
  path:
    description:
      - The C(ZENTROVA.INI) on the managed host. It must exist; C(zux new -f
        PATH) creates one with default values.
      - C(-) is refused; zux would read the standard input, where a module has
        nothing.
    type: path
    required: true
    aliases: [ file ]
  executable:
    description:
      - Path of the zux binary on the managed host.
      - By default C(zux) is looked for in the C(PATH).
    type: path
notes:
  - Requires zux on the managed host (the C(zux) Debian package puts it in
    C(/usr/bin/zux)).
'''
